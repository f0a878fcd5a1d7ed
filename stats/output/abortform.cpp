/*
 * Runs a print job while a non-modal window offers to abort it. The page callback has to call
 * Continue regularly: only then does a click reach Button1Click, which aborts the job, and a false
 * result tells the callback to stop.
 */
#include "stats/output/abortform.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/codec/codec.h"
#include "platform/print/printjob.h"
#include "common/messages/messages.h"
#include "stats/app/settings.h"

namespace stats {

TAbortForm* AbortForm = nullptr;

bool PrintingAllowed()
{
    if (ActiveProfile().selbol_printen) return true;
    common::ShowMessageBox("Printing not allowed", "", common::mtWarning, common::mbOK);
    return false;
}

QPushButton* MakeOneButtonWindow(QDialog& window, const char* name, const char* caption, const char* button)
{
    window.setObjectName(name);
    window.setWindowTitle(caption);
    window.setModal(false);
    auto* layout = new QVBoxLayout(&window);
    auto* b = new QPushButton(button, &window);
    b->setObjectName("Button1");
    layout->addWidget(b);
    return b;
}

TAbortForm::TAbortForm(QWidget* parent) : QDialog(parent)
{
    Button1 = MakeOneButtonWindow(*this, "AbortForm", "Busy with printing", "Abort Printing");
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
    // With no shared AbortForm a window is made for this job, and own_ makes the destructor delete
    // it; a shared one is only hidden.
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
    // Delivers a waiting click first, so that the answer below already counts it.
    QCoreApplication::processEvents();
    return !job_.Aborted();
}

void PrintWithBusyWindow(const std::string& title, const std::function<void(print::tprintjob&, tbusyprinting&)>& pages)
{
    if (!PrintingAllowed()) return;
    try {
        print::tprintjob job(title);
        {
            // The inner scope hides the window and clears its job pointer before End. If pages
            // throws, busy still goes before job, so the form never keeps a pointer to a destroyed
            // job.
            tbusyprinting busy(job);
            pages(job, busy);
        }
        job.End();
    } catch (const print::print_error& e) {
        common::ShowMessageBox(common::ErrorText(e), "", common::mtError, common::mbOK);
    }
}

}  // namespace stats
