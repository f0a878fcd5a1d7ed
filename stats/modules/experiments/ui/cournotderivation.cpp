/*
 * Turns the model's derivation lines into a formatted document, one paragraph a line, with its
 * style sheet. The styles are addressed by index, so the document must already carry a sheet that
 * has the derivation styles when the text is written.
 */
#include "stats/modules/experiments/ui/cournotderivation.h"

#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextOption>

namespace stats {

namespace {

void SmallShifted(QTextCharFormat& f, const QColor& colour, double baseline) {
    f.setFontPointSize(8);
    f.setFontWeight(QFont::Normal);
    f.setFontUnderline(false);
    f.setForeground(colour);
    // The layer has no shift of its own for text; the format's base line carries it.
    f.setBaselineOffset(baseline);
}

}  // namespace

richtext::StyleSheet CournotDerivationStyles() {
    richtext::StyleSheet s = richtext::StyleSheet::Default();
    // The offset is a percentage of the font height, positive upwards: -30 lowers the subscript,
    // 50 raises the superscript.
    SmallShifted(s.text[DerivationSubscriptStyle].format, QColor(0, 0, 128), -30);
    SmallShifted(s.text[DerivationSuperscriptStyle].format, Qt::black, 50);
    QTextBlockFormat paragraph;
    paragraph.setAlignment(Qt::AlignLeft);
    paragraph.setLineHeight(120, QTextBlockFormat::ProportionalHeight);
    paragraph.setTabPositions({QTextOption::Tab(150, QTextOption::LeftTab)});
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    QTextBlockFormat bold;
    s.para = {{QStringLiteral("Paragraph Style"), paragraph},
              {QStringLiteral("Centered"), centred},
              {QStringLiteral("bold"), bold}};
    return s;
}

void bewerkenuitwerking(richtext::Document& doc, const tcournot& m, const tcournotderivationtexts& texts) {
    doc.clear();
    for (const tderivationline& line : DerivationLines(m, texts)) {
        // A line without markup skips the parser and becomes a single run in the normal style.
        const std::vector<ttextrun> runs =
            line.markup ? AddFormattedText(line.text) : std::vector<ttextrun>{{line.text, DerivationNormalStyle}};
        // The first run opens the paragraph, so each line must yield at least one run.
        richtext::AppendParagraph(doc, richtext::FromModel(runs.front().text), runs.front().style, 0);
        QTextCursor c(&doc);
        c.movePosition(QTextCursor::End);
        // Starts at 1: of three runs, run 0 is already there and runs 1 and 2 follow at the end.
        for (size_t i = 1; i < runs.size(); ++i)
            c.insertText(richtext::FromModel(runs[i].text), richtext::TextStyleFormat(doc, runs[i].style));
    }
}

}  // namespace stats
