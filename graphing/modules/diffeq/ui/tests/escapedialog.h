// Escape typed where a definition dialog's focus is, its formula editor: the dialog closes as its
// Cancel would.
#pragma once

#include <gtest/gtest.h>

#include <QDialog>
#include <QTest>

#include "graphing/formula/ui/formulaeditor.h"

namespace graphing {

inline void ExpectEscapeCancels(QDialog& d, Tformule* editor)
{
    ASSERT_EQ(d.focusWidget(), editor);
    QTest::keyClick(editor, Qt::Key_Escape);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.result(), QDialog::Rejected);
}

}  // namespace graphing
