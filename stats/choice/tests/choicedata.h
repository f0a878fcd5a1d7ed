// The small data set the choice dialogs' tests share, made the current one while a test runs.
#pragma once

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QTest>

#include <memory>
#include <string>
#include <vector>

#include "platform/codec/codec.h"
#include "stats/data/dataset.h"

namespace choicetest {

using namespace stats;

// Six variables whose data-set order is not the alphabetic one, nor is their order by
// character codes: delta (integer), Charlie (real), beta (labels), Alpha (text), echo (real),
// foxtrot (answer set); four cases with values for all numeric ones but echo, which has one.
inline std::unique_ptr<tsetup> SampleDataSet()
{
    auto ds = NewDataSet();
    const std::pair<const char*, int16_t> vars[] = {{"delta", KindInteger}, {"Charlie", KindReal}, {"beta", KindLabels},
                                                    {"Alpha", KindText},    {"echo", KindReal},    {"foxtrot", KindAnswerSet}};
    for (const auto& [name, kind] : vars) {
        auto v = tvariabele::Create(name, kind);
        v->description = std::string("About ") + name;
        ds->variables->Add(std::move(v));
    }
    LayoutCaseRecord(*ds->variables);
    ResetBlankCase(*ds);
    for (int i = 0; i < 4; ++i) {
        tpersoon& c = AddCase(*ds);
        tgegrecord h;
        h.intvalue = 10 + i;
        SetCaseValue(*ds, (*ds->variables)[0], c, h);
        h.realvalue = 1.5L * (i + 1);
        SetCaseValue(*ds, (*ds->variables)[1], c, h);
        h.intvalue = 1 + i % 2;
        SetCaseValue(*ds, (*ds->variables)[2], c, h);
        if (i == 0) {
            h.realvalue = 7;
            SetCaseValue(*ds, (*ds->variables)[4], c, h);
        }
    }
    return ds;
}

inline tvariabele& Var(const std::string& name)
{
    return (*CurrentDataSet->variables)[FindVariableIndex(*CurrentDataSet->variables, name)];
}

// Makes the sample the current data set and puts the one before back afterwards.
class tsampleset {
public:
    tsampleset() : saved_(std::move(CurrentDataSet)) { CurrentDataSet = SampleDataSet(); }
    ~tsampleset() { CurrentDataSet = std::move(saved_); }

private:
    std::unique_ptr<tsetup> saved_;
};

inline std::string Text(const QLabel* label) { return codec::FromQString(label->text()); }

// The list's texts joined by blanks.
inline std::string Items(const QListWidget* list)
{
    std::string s;
    for (int i = 0; i < list->count(); ++i) s += (i ? " " : "") + codec::FromQString(list->item(i)->text());
    return s;
}

// The highlighted rows, joined by blanks.
inline std::string Highlighted(const QListWidget* list)
{
    std::string s;
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->isSelected()) s += (s.empty() ? "" : " ") + std::to_string(i);
    return s;
}

// A double-click on the list's row as the user makes it: press (which highlights), release,
// then the double-click.
inline void DoubleClickRow(QListWidget* list, int row)
{
    const QPoint at = list->visualItemRect(list->item(row)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
}

}  // namespace choicetest
