// The book the reader's window tests open: three top items, the first a chapter with a welcome
// comment shown on the reading page and two sub-items (a part with a comment of its own and a
// module item), then a module item and an end item.
#pragma once

#include <memory>
#include <string>

#include "lessonbook/model/book.h"

namespace lessonbook::testing {

inline std::unique_ptr<tstartplanning> ReaderBook(const tbookformat& format, const std::string& title = "Boek")
{
    auto book = NewBook(format);
    book->title = title;
    book->root->children.clear();
    auto add = [&](tstarter& under, const char* t, int kind) -> tstarter& {
        auto i = tstarter::Create(*book, format);
        i->title = t;
        i->kind = kind;
        under.children.push_back(std::move(i));
        return *under.children.back();
    };
    tstarter& first = add(*book->root, "Hoofdstuk", 0);
    const std::string welcome = "{\\rtf1 Welkom bij dit hoofdstuk.\\par Dubbelklik op een item om het te starten.}";
    first.comment = std::make_unique<tRVF>(welcome.data(), welcome.size());
    first.commentIsRtf = 1;
    first.showComment = 1;
    const std::string rtf = "{\\rtf1 a}";
    tstarter& a = add(first, "Deel a", 0);
    a.comment = std::make_unique<tRVF>(rtf.data(), rtf.size());
    a.commentIsRtf = 1;
    add(first, "Deel b", 1).statModule = 5021;
    add(*book->root, "Statistiek", 1).statModule = 8007;
    add(*book->root, "Einde", 100);
    return book;
}

}  // namespace lessonbook::testing
