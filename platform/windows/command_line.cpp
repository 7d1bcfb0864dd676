// The command line on Windows, read in UTF-16, and the wide paths that open
// the files it names. The run-time library's arguments are in the ANSI code
// page, which cannot spell every name and spells some as another name
// ("resume.txt" for "résumé.txt" under code page 1251): they serve only when
// the wide command line cannot be had.
#include "platform/shared.h"
#include "platform/windows/command_line.h"

#include <windows.h>
#include <shellapi.h>

namespace platform {
namespace {

int saved_argc = 0;
char** saved_argv = nullptr;

// The arguments from the wide command line, and each as bytes in the ANSI
// code page; none when the wide command line could not be had.
int wide_count = 0;
wchar_t** wide_arguments = nullptr;
const char** byte_arguments = nullptr;

// Each argument's bytes, the terminating zero included.
int bytes_with_zero(const wchar_t* argument) {
    int size = ansi_bytes(GetACP(), argument, -1, nullptr, 0);
    return size > 0 ? size : 1;
}

// The pointers and the bytes of every argument in one block, kept for the run.
bool convert_arguments(wchar_t** wide, int count) {
    SIZE_T size = sizeof(const char*) * static_cast<SIZE_T>(count);
    for (int i = 0; i < count; ++i) size += static_cast<SIZE_T>(bytes_with_zero(wide[i]));
    void* block = HeapAlloc(GetProcessHeap(), 0, size);
    if (block == nullptr) return false;
    const char** pointers = static_cast<const char**>(block);
    char* bytes = reinterpret_cast<char*>(pointers + count);
    for (int i = 0; i < count; ++i) {
        int size_of_this = bytes_with_zero(wide[i]);
        if (ansi_bytes(GetACP(), wide[i], -1, bytes, size_of_this) == 0) bytes[0] = '\0';
        pointers[i] = bytes;
        bytes += size_of_this;
    }
    byte_arguments = pointers;
    return true;
}

// The most UTF-16 units in a path that the wide calls take.
constexpr DWORD longest_path = 32767;
// Room before a full path for its mark: "\\?\UNC\" takes the place of the
// "\\" of a network path, 6 units more.
constexpr DWORD mark_room = 6;

wchar_t name_units[longest_path + 1];
wchar_t path_units[mark_room + longest_path];
const wchar_t no_path[] = L"";

bool starts_with(const wchar_t* text, const wchar_t* head) {
    for (; *head != L'\0'; ++text, ++head) {
        if (*text != *head) return false;
    }
    return true;
}

bool is_separator(wchar_t c) { return c == L'/' || c == L'\\'; }

// True when Windows joins a file's name to the folder `folder` without a
// separator: the folder's name ends with one, or is a drive alone ("D:", the
// current folder of drive D), or is empty. Judged by characters, not bytes:
// in code page 932 the second byte of "ソ" is a backslash.
bool joins_without_separator(const wchar_t* folder) {
    std::size_t length = 0;
    while (folder[length] != L'\0') ++length;
    if (length == 0 || is_separator(folder[length - 1])) return true;
    wchar_t drive = static_cast<wchar_t>(folder[0] | 0x20);
    return length == 2 && folder[1] == L':' && drive >= L'a' && drive <= L'z';
}

// The folder argument's full path, as Windows resolves its own UTF-16 form
// (trailing blanks and points dropped, a drive alone taken as that drive's
// current folder), followed by the leaf, with one backslash between: a "/"
// would stay in a "\\?\" path, so a "/" of the leaf becomes one too.
const wchar_t* in_folder(JudgeName name) {
    const wchar_t* wide = wide_arguments[name.argument];
    DWORD units = 0;
    if (starts_with(wide, L"\\\\?\\")) {
        for (; wide[units] != L'\0' && units < longest_path; ++units) name_units[units] = wide[units];
        if (wide[units] != L'\0') return nullptr;
    } else {
        units = GetFullPathNameW(wide, longest_path, name_units, nullptr);
        if (units == 0 || units >= longest_path) return nullptr;
    }
    if (units == 0 || !is_separator(name_units[units - 1])) name_units[units++] = L'\\';
    if (units >= longest_path) return nullptr;
    int got = MultiByteToWideChar(CP_ACP, 0, name.leaf, -1, name_units + units, static_cast<int>(longest_path + 1 - units));
    if (got <= 0) return nullptr;
    for (wchar_t* unit = name_units + units; *unit != L'\0'; ++unit) {
        if (*unit == L'/') *unit = L'\\';
    }
    return name_units;
}

// The bytes in the ANSI code page, or null when they have no UTF-16 form.
const wchar_t* wide_bytes(const char* name) {
    int got = MultiByteToWideChar(CP_ACP, 0, name, -1, name_units, longest_path + 1);
    return got > 0 ? name_units : nullptr;
}

// The name's own UTF-16 form, or null when it has none: the argument's, or
// the leaf found in the folder as Windows resolves the argument's own form.
// Without the wide command line, the bytes are all there is.
const wchar_t* wide_name(JudgeName name) {
    if (name.argument < 0 || name.argument >= wide_count) {
        static char bytes[longest_path + 1];
        return judge_name_bytes(name, bytes, sizeof bytes) ? wide_bytes(bytes) : nullptr;
    }
    if (name.leaf == nullptr) return wide_arguments[name.argument];
    return in_folder(name);
}

// Puts `mark` in place of the first `replaced` units of `full`, in the room
// before it.
wchar_t* marked(wchar_t* full, const wchar_t* mark, DWORD mark_length, DWORD replaced) {
    wchar_t* start = full + replaced - mark_length;
    for (DWORD i = 0; i < mark_length; ++i) start[i] = mark[i];
    return start;
}

}  // namespace

int ansi_bytes(unsigned code_page, const wchar_t* units, int count, char* into, int capacity) {
    // UTF-8 has a form for every character, and takes neither the flag nor a
    // default character.
    bool utf8 = code_page == CP_UTF8;
    int got = WideCharToMultiByte(code_page, utf8 ? 0 : WC_NO_BEST_FIT_CHARS, units, count, into, capacity,
                                  utf8 ? nullptr : "?", nullptr);
    return got > 0 ? got : 0;
}

void keep_command_line(int argc, char** argv) {
    reserve_standard_streams();
    saved_argc = argc;
    saved_argv = argv;
    int count = 0;
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
    if (wide == nullptr) return;
    if (count <= 0 || !convert_arguments(wide, count)) {
        LocalFree(wide);
        return;
    }
    wide_arguments = wide;
    wide_count = count;
}

int argument_count() {
    int count = wide_arguments != nullptr ? wide_count : saved_argc;
    return count > 0 ? count - 1 : 0;
}

const char* argument(int index) {
    if (wide_arguments != nullptr) return index >= 0 && index < wide_count ? byte_arguments[index] : "";
    if (index < 0 || index >= saved_argc || saved_argv[index] == nullptr) return "";
    return saved_argv[index];
}

namespace {

// "\\?\" lifts the length limit, and with it every change that Windows makes
// to a name on the way to the file system; so the name is first made
// absolute by those same rules: "/" read as "\", "." and ".." resolved,
// blanks and points at the end dropped, a device name (NUL, CON) found.
const wchar_t* marked_path(const wchar_t* wide) {
    if (wide == nullptr || *wide == L'\0') return no_path;
    if (starts_with(wide, L"\\\\?\\")) return wide;
    wchar_t* full = path_units + mark_room;
    DWORD length = GetFullPathNameW(wide, longest_path, full, nullptr);
    if (length == 0 || length >= longest_path) return no_path;
    if (starts_with(full, L"\\\\.\\") || starts_with(full, L"\\\\?\\")) return full;
    if (starts_with(full, L"\\\\")) return marked(full, L"\\\\?\\UNC\\", 8, 2);
    return marked(full, L"\\\\?\\", 4, 0);
}

}  // namespace

const wchar_t* wide_path(JudgeName name) { return marked_path(wide_name(name)); }

const wchar_t* wide_path(const char* name) { return marked_path(wide_bytes(name)); }

bool joins_without_separator(int folder) {
    if (folder >= 0 && folder < wide_count) return joins_without_separator(wide_arguments[folder]);
    const wchar_t* wide = wide_bytes(argument(folder));
    return wide == nullptr || joins_without_separator(wide);
}

WideArguments command_line_arguments() {
    return {wide_arguments, wide_arguments != nullptr ? static_cast<std::size_t>(wide_count) : 0};
}

std::size_t file_name_start(int index) {
    if (wide_arguments == nullptr || index < 0 || index >= wide_count) {
        // The bytes alone, stepped through a character at a time.
        const char* path = argument(index);
        const char* start = path;
        for (const char* at = path; *at != '\0'; at = CharNextExA(CP_ACP, at, 0)) {
            if (*at == '/' || *at == '\\') start = at + 1;
        }
        return static_cast<std::size_t>(start - path);
    }
    const wchar_t* wide = wide_arguments[index];
    int after = 0;
    for (int at = 0; wide[at] != L'\0'; ++at) {
        if (is_separator(wide[at])) after = at + 1;
    }
    return static_cast<std::size_t>(ansi_bytes(GetACP(), wide, after, nullptr, 0));
}

}  // namespace platform
