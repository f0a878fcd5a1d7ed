// The Classic Markov window opened the user's way (module 6004 under the Classic edition); its
// new-matrix dialog carries the Classic label and otherwise makes Tabulon's matrix.
#include "classic/modules/markov/ui/markovform.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include "classic/app/edition.h"
#include "common/messages/messages.h"
#include "stats/app/documentnames.h"
#include "stats/app/edition.h"
#include "stats/app/moduleregistry.h"
#include "stats/modules/markov/ui/markovnieuwform.h"
#include "testsupport/qtapp.h"
#include "testsupport/ui/modal.h"
#include "testsupport/ui/modalof.h"

namespace classic {
namespace {

TEST(ClassicMarkovWindow, NewMatrixDialogNamesTheCategoriesInItsOwnWords) {
    common::trecordingsink sink;
    stats::SetEdition(ClassicEdition());
    RegisterMarkovModule();
    stats::MatrixSet().reset();
    stats::MarkovName.clear();
    std::vector<QString> texts;
    int tabs = 0, after = 0;
    bool ran = false;
    testsupport::OnNextModal([&](QWidget* m) {
        auto* w = qobject_cast<Tmarkovform*>(m);
        ASSERT_NE(w, nullptr) << "Tabulon's window opened for 6004";
        tabs = w->TabBar1->count();
        testsupport::OnNextModalOf<stats::Tmarkovnieuwform>([&](stats::Tmarkovnieuwform& d) {
            for (QWidget* c : std::initializer_list<QWidget*>{d.Label1, d.Label5, d.Label3})
                texts.push_back(static_cast<QLabel*>(c)->text());
            texts.push_back(d.windowTitle());
            texts.push_back(d.OKBtn->text());
            d.OKBtn->click();
        });
        w->SpeedButton5->click();
        after = w->TabBar1->count();
        ran = true;
        // The inserted matrix is dropped: No to the save question.
        sink.answers = {common::mrNo};
        w->OKBtn->click();
    });
    int code = stats::MarkovModuleCode;
    stats::startenmodule(code);
    EXPECT_TRUE(ran);
    EXPECT_EQ(texts, (std::vector<QString>{"Name matrix", "Namn kategorier", "Vector", "Insert matrix", "OK"}));
    // OK makes the matrix as in Tabulon: one more tab.
    EXPECT_EQ(after, tabs + 1);
    stats::MatrixSet().reset();
    stats::SetEdition(stats::tedition());
}

}  // namespace
}  // namespace classic
