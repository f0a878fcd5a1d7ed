// Small lesson books written by hand that ask for large work: comments with a picture declared
// 100000 pixels a side, the largest font height, ten thousand nested groups, a word of a million
// letters, the widest table cell and the largest spacing, and header pictures whose bitmap
// headers declare 100000 x 100000, 16000 x 15000 (run-length coded) and 60000 x 30000 pixels in
// a few bytes. Folioforge and Folianto open each book from its file, draw the window and its
// reading page and make the book's overview with the comments; every text is laid out in a few
// lines or pages, and the window goes on.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QImage>

#include "common/messages/messages.h"
#include "common/richview/richviewform.h"
#include "lessonbook/author/overviewdialogs.h"
#include "lessonbook/author/starterform.h"
#include "lessonbook/author/testpage.h"
#include "lessonbook/model/book.h"
#include "lessonbook/model/bookfile.h"
#include "lessonbook/reader/tests/programwindow.h"
#include "platform/richtext/ui/richtextui.h"
#include "testsupport/qtapp.h"
#include "testsupport/smalldocuments.h"
#include "testsupport/ui/modalof.h"

namespace {

namespace fs = std::filesystem;
using namespace lessonbook;

void Le(std::string& s, uint32_t v, int bytes)
{
    for (int i = 0; i < bytes; ++i) s += char(v >> (8 * i));
}

// A BMP file of the declared size and coding with the given pixel bytes and palette length.
std::string Bitmap(int32_t width, int32_t height, uint16_t bits, uint32_t coding, const std::string& pixels,
                   uint32_t colours)
{
    std::string info;
    for (uint32_t v : {40u, uint32_t(width), uint32_t(height)}) Le(info, v, 4);
    Le(info, 1, 2);
    Le(info, bits, 2);
    for (uint32_t v : {coding, uint32_t(pixels.size()), 2835u, 2835u, colours, 0u}) Le(info, v, 4);
    const std::string palette(size_t(colours) * 4, '\x40');
    std::string file = "BM";
    Le(file, uint32_t(14 + info.size() + palette.size() + pixels.size()), 4);
    Le(file, 0, 4);
    Le(file, uint32_t(14 + info.size() + palette.size()), 4);
    return file + info + palette + pixels;
}

double Height(richtext::ui::TextView& view) { return view.document()->documentLayout()->documentSize().height(); }

struct tsmallbook {
    std::string name, comment, bitmap;
};

class SmallBooks : public ::testing::Test {
protected:
    ~SmallBooks() override
    {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    fs::path dir = fs::temp_directory_path() / ("smallbooks_test_" + std::to_string(getpid()));
    common::trecordingsink sink;
};

TEST_F(SmallBooks, EachOpensDrawsAndLaysItsTextsOutInAFewPages)
{
    fs::create_directories(dir);
    std::vector<tsmallbook> books;
    for (const auto& t : testsupport::SmallRichTexts()) books.push_back({t.name, t.rtf, ""});
    const std::string endOfBitmap{'\0', '\1'};
    books.push_back({"a header picture declared 100000 x 100000", "{\\rtf1 x}", Bitmap(100000, 100000, 24, 0, "abc", 0)});
    books.push_back({"a run-length coded header picture of 16000 x 15000", "{\\rtf1 x}",
                     Bitmap(16000, 15000, 8, 1, endOfBitmap, 2)});
    books.push_back({"a header picture of 60000 x 30000 in four bytes", "{\\rtf1 x}", Bitmap(60000, 30000, 1, 0, "abcd", 2)});
    for (bool reader : {false, true}) {
        const tbookformat& format = reader ? FoliantoFormat() : FolioforgeFormat();
        const fs::path program = dir / (reader ? "folianto" : "folioforge");
        for (size_t i = 0; i < books.size(); ++i) {
            const tsmallbook& b = books[i];
            const std::string what = std::string(reader ? "Folianto: " : "Folioforge: ") + b.name;
            auto book = NewBook(format);
            tstarter& item = *book->root->children[0];
            item.title = "Item";
            item.comment = std::make_unique<tRVF>(b.comment.data(), b.comment.size());
            item.commentIsRtf = 1;
            item.showComment = 1;
            if (!b.bitmap.empty()) book->leftPicture = book->backgroundPicture = tbitmapbytes(b.bitmap.begin(), b.bitmap.end());
            const fs::path file = dir / ("book" + std::to_string(i) + ".lpd");
            book->fileName = book->fullFileName = file.string();
            WriteBook(*book, format);

            auto form = lessonbook::testing::ProgramOnBook(program, reader, file);
            EXPECT_FALSE(form->grab().toImage().isNull()) << what;
            form->TabSet1->setCurrentIndex(1);
            QApplication::processEvents();
            EXPECT_FALSE(form->grab().toImage().isNull()) << what;
            for (richtext::ui::TextView* view : form->findChildren<richtext::ui::TextView*>())
                EXPECT_LT(Height(*view), 20000) << what;
            // The book's overview with the comments.
            double overview = 0;
            testsupport::OnNextModalOf<Toverzichtform>([&](Toverzichtform& d) {
                testsupport::OnNextModalOf<common::Trichviewform>([&](common::Trichviewform& w) {
                    overview = Height(*w.editor);
                    w.close();
                });
                d.OKBtn->click();
            });
            form->findChild<QAction*>(QString::fromUtf8(reader ? "Overzichtmaken1" : "Overzicht1"))->trigger();
            EXPECT_GT(overview, 0) << what;
            EXPECT_LT(overview, 20000) << what;
            EXPECT_TRUE(sink.messages.empty()) << what;
        }
    }
}

}  // namespace
