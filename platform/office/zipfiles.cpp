#include "platform/office/zipfiles.h"

#include <zip.h>

#include "platform/office/office.h"
#include "platform/stream/stream.h"

namespace office {

tzipreader::tzipreader(const uint8_t* data, size_t size)
{
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_buffer_create(data, size, 0, &error);
    if (source) {
        zip_ = zip_open_from_source(source, ZIP_RDONLY, &error);
        if (!zip_) zip_source_free(source);
    }
    zip_error_fini(&error);
    if (!zip_) throw stream::read_error("The file is not a readable zip archive");
}

tzipreader::~tzipreader()
{
    zip_discard(zip_);
}

std::vector<std::string> tzipreader::Names() const
{
    std::vector<std::string> names;
    const zip_int64_t n = zip_get_num_entries(zip_, 0);
    for (zip_int64_t i = 0; i < n; ++i)
        if (const char* name = zip_get_name(zip_, zip_uint64_t(i), ZIP_FL_ENC_GUESS)) names.emplace_back(name);
    return names;
}

std::optional<std::string> tzipreader::Read(const std::string& name, size_t maxbytes) const
{
    const zip_int64_t index = zip_name_locate(zip_, name.c_str(), ZIP_FL_ENC_GUESS);
    if (index < 0) return std::nullopt;
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat_index(zip_, zip_uint64_t(index), 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE))
        throw stream::read_error("The archive entry " + name + " is damaged");
    if (st.size > maxbytes) throw stream::read_error("The archive entry " + name + " is too large");
    zip_file_t* f = zip_fopen_index(zip_, zip_uint64_t(index), 0);
    if (!f) throw stream::read_error("The archive entry " + name + " cannot be read");
    std::string out(size_t(st.size), '\0');
    size_t got = 0;
    while (got < out.size()) {
        const zip_int64_t r = zip_fread(f, out.data() + got, out.size() - got);
        if (r <= 0) break;
        got += size_t(r);
    }
    // The checksum is only compared once the whole entry was read: ask for one byte more.
    char extra;
    const zip_int64_t tail = got == out.size() ? zip_fread(f, &extra, 1) : -1;
    zip_fclose(f);
    if (got != out.size() || tail != 0) throw stream::read_error("The archive entry " + name + " is damaged");
    return out;
}

std::vector<uint8_t> WriteZip(const std::vector<tzipentry>& entries)
{
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* target = zip_source_buffer_create(nullptr, 0, 0, &error);
    zip_error_fini(&error);
    if (!target) throw office_error("The archive cannot be made");
    zip_source_keep(target);
    zip_error_init(&error);
    zip_t* z = zip_open_from_source(target, ZIP_TRUNCATE, &error);
    zip_error_fini(&error);
    auto fail = [&](const std::string& what) {
        if (z) zip_discard(z);
        zip_source_free(target);
        throw office_error(what);
    };
    if (!z) fail("The archive cannot be made");
    for (const tzipentry& e : entries) {
        zip_source_t* s = zip_source_buffer(z, e.data.data(), e.data.size(), 0);
        if (!s) fail("The archive cannot be made");
        const zip_int64_t index = zip_file_add(z, e.name.c_str(), s, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
        if (index < 0) {
            zip_source_free(s);
            fail("The archive entry " + e.name + " cannot be added");
        }
        zip_set_file_compression(z, zip_uint64_t(index), e.stored ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 0);
    }
    if (zip_close(z) != 0) fail("The archive cannot be written");  // the archive is still open then
    z = nullptr;
    std::vector<uint8_t> bytes;
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_source_stat(target, &st) == 0 && zip_source_open(target) == 0) {
        bytes.resize(size_t(st.size));
        const zip_int64_t r = zip_source_read(target, bytes.data(), bytes.size());
        zip_source_close(target);
        if (r != zip_int64_t(bytes.size())) bytes.clear();
    }
    zip_source_free(target);
    if (bytes.empty()) throw office_error("The archive cannot be written");
    return bytes;
}

}  // namespace office
