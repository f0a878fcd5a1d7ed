#include "stats/output/abortform.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/print/printjob.h"
#include "stats/model/messages.h"
#include "stats/model/settings.h"

namespace stats {

TAbortForm* AbortForm = nullptr;

bool PrintingAllowed()
{
    if (ActiveProfile().selbol_printen) return true;
    ShowMessageBox("Printing not allowed", "", mtWarning, mbOK);
    return false;
}

TAbortForm::TAbortForm(QWidget* parent) : QDialog(parent)
{
    setObjectName("AbortForm");
    setWindowTitle("Busy with printing");
    setModal(false);
    auto* layout = new QVBoxLayout(this);
    Button1 = new QPushButton("Abort Printing", this);
    Button1->setObjectName("Button1");
    layout->addWidget(Button1);
    connect(Button1, &QPushButton::clicked, this, &TAbortForm::Button1Click);
}

void TAbortForm::Start(print::tprintjob& job)
{
    job_ = &job;
    show();
}

void TAbortForm::Finish()
{
    job_ = nullptr;
    hide();
}

void TAbortForm::Button1Click()
{
    if (job_) job_->Abort();
    close();
}

tbusyprinting::tbusyprinting(print::tprintjob& job) : job_(job), form_(AbortForm)
{
    if (!form_) {
        form_ = new TAbortForm;
        own_ = true;
    }
    form_->Start(job_);
}

tbusyprinting::~tbusyprinting()
{
    form_->Finish();
    if (own_) delete form_;
}

bool tbusyprinting::Continue()
{
    QCoreApplication::processEvents();
    return !job_.Aborted();
}

}  // namespace stats
