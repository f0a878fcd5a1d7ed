// What the tests of the table windows share: the profile in force, the recorded messages, the
// shared choice and output dialogs and the window under test, closed with the data set after each
// test; and the text of a printed file.
#pragma once

#include <memory>
#include <string>

#include <QProcess>
#include <QString>
#include <gtest/gtest.h>

#include "common/messages/messages.h"
#include "stats/app/globals.h"
#include "stats/app/settings.h"
#include "stats/choice/choiceforms.h"
#include "stats/output/outputforms.h"

namespace stats::analysistest {

inline std::string PdfText(const std::string& pdf)
{
    QProcess p;
    p.start("pdftotext", {"-layout", QString::fromStdString(pdf), "-"});
    p.waitForFinished(30000);
    return p.readAllStandardOutput().toStdString();
}

template <class Window>
struct TableWindowTest : ::testing::Test {
    common::trecordingsink sink;
    tchoiceforms shared;
    toutputforms outputs;
    tinstelobject profile;
    std::unique_ptr<Window> w;

    void SetUp() override { CurrentProfile = &profile; }
    void TearDown() override
    {
        w.reset();
        CurrentDataSet.reset();
        CurrentProfile = nullptr;
    }
};

}  // namespace stats::analysistest
