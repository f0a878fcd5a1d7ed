// Test helpers that read what was really printed: page count and text of a PDF file through
// poppler's tools, and the positions of its words.
#pragma once

#include <string>
#include <vector>

#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

inline QString RunTool(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(30000)) return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

inline int PdfPageCount(const std::string& pdf)
{
    for (const QString& line : RunTool("pdfinfo", {QString::fromStdString(pdf)}).split('\n'))
        if (line.startsWith("Pages:")) return line.mid(6).trimmed().toInt();
    return -1;
}

// The text of one page (1-based), or of all pages with page 0.
inline QString PdfText(const std::string& pdf, int page = 0)
{
    QStringList args;
    if (page > 0) args << "-f" << QString::number(page) << "-l" << QString::number(page);
    args << "-layout" << QString::fromStdString(pdf) << "-";
    return RunTool("pdftotext", args);
}

struct tpdfword {
    int page;
    double x, y;  // points from the page's top left
    QString text;
    double right = 0;  // the word's right edge, in points
};

inline std::vector<tpdfword> PdfWords(const std::string& pdf)
{
    const QString html = RunTool("pdftotext", {"-bbox", QString::fromStdString(pdf), "-"});
    std::vector<tpdfword> out;
    int page = 0;
    const QRegularExpression word("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\"[^>]*>([^<]*)</word>");
    for (const QString& line : html.split('\n')) {
        if (line.contains("<page ")) ++page;
        const QRegularExpressionMatch m = word.match(line);
        if (m.hasMatch())
            out.push_back({page, m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(4), m.captured(3).toDouble()});
    }
    return out;
}
