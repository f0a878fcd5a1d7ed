/*
 * Loads question sets from files, saves them, and chooses the one to start with. StartLesson goes
 * through OpenLesson, which calls ReadLesson and turns its exceptions into one warning box. Since
 * each read fills a new object, a failure halfway leaves the caller's set untouched.
 */
#include "questions/model/questionset.h"

#include <algorithm>
#include <filesystem>

#include "common/messages/messages.h"
#include "platform/codec/codec.h"
#include "platform/stream/stream.h"

namespace questions {

namespace fs = std::filesystem;

namespace {

// The largest set the program reads: far above any real one, below what would exhaust memory.
constexpr size_t MaxLessonBytes = size_t(512) << 20;

// The path is made absolute first, so a bare "b.les" with /a as working directory gives "/a/"; for
// "/b.les" the parent "/" keeps its single slash.
std::string FolderOf(const std::string& name)
{
    std::error_code ec;
    fs::path p = fs::absolute(fs::path(name), ec);
    if (ec)
        p = fs::path(name);
    std::string dir = p.parent_path().string();
    if (dir.empty() || dir.back() != '/')
        dir += '/';
    return dir;
}

void Refuse(const std::string& text) { common::ShowMessageBox(text, "", common::mtWarning, common::mbOK); }

}  // namespace

std::string UnreadableLessonText(const std::string& name)
{
    return "Kan bestand " + codec::FromUtf8(name) + " niet laden.";
}

std::unique_ptr<tles> ReadLesson(const std::string& name)
{
    stream::MemoryStream m(stream::ReadWholeFile(name, MaxLessonBytes));
    auto set = std::make_unique<tles>();
    set->ReadFromStream(m);
    set->filename = name;
    set->folder = FolderOf(name);
    return set;
}

void WriteLesson(tles& set, const std::string& name)
{
    set.filename = name;
    set.folder = FolderOf(name);
    stream::MemoryStream m;
    set.WriteToStream(m);
    stream::SaveFileAtomic(name, m.Bytes().data(), m.Bytes().size());
}

bool OpenLesson(std::unique_ptr<tles>& current, const std::string& name)
{
    try {
        current = ReadLesson(name);
        return true;
    } catch (const common::newer_lesson_error&) {
        Refuse(NewerLessonText);
    } catch (const std::exception&) {  // read_error, io_error: damaged, short or missing
        Refuse(UnreadableLessonText(name));
    }
    if (!current)
        current = tles::CreateDefault();
    return false;
}

std::unique_ptr<tles> StartLesson(const std::vector<std::string>& arguments, const std::string& folder)
{
    std::unique_ptr<tles> set;
    if (!arguments.empty()) {
        OpenLesson(set, arguments.front());
        return set;
    }
    std::vector<std::string> begins;
    std::error_code ec;
    // With ec, a folder that cannot be opened gives an empty loop instead of an exception, and the
    // default set follows.
    for (const auto& e : fs::directory_iterator(folder.empty() ? "." : folder, ec)) {
        const std::string n = e.path().filename().string();
        if (e.is_regular_file() && n.size() >= 9 && n.starts_with("Begin") && n.ends_with(".les"))
            begins.push_back(e.path().string());
    }
    // Directory order is unspecified; sorting makes "BeginA.les" win over "BeginB.les" each time.
    std::sort(begins.begin(), begins.end());
    if (!begins.empty())
        OpenLesson(set, begins.front());
    // Null here means that no matching file was found; a refused one has already left the default
    // set.
    if (!set)
        set = tles::CreateDefault();
    return set;
}

}  // namespace questions
