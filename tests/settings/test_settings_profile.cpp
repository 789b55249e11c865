// The settings file in a Windows profile folder whose name the ANSI code page cannot spell:
// C:\users\Łukasz, whose narrow view in code page 1252 is C:\users\Lukasz, a folder that does
// not exist. USERPROFILE is set the way Windows hands it down, in UTF-16; the file is read from
// and saved to the real folder, and the path the program works with (and names in its
// messages) is that folder's name in UTF-8.
// Windows only: POSIX paths are bytes, taken as they are.
#ifdef _WIN32
#include "settings/settings.h"

#include "support/test_support.h"

#include "base/win32.h"
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>

using prismfall::settings;

namespace {

const char* const UNUSUAL_NAME = "\xc5\x81ukasz"; // Łukasz in UTF-8
const wchar_t* const WIDE_UNUSUAL_NAME = L"\x0141ukasz";

// ASCII text (the test's temporary folder under Wine and on a usual machine) as UTF-16.
std::wstring widen_ascii(const std::string& text) {
    return std::wstring(text.begin(), text.end());
}

// Sets (or, with null, removes) one variable of the wide environment for the scope.
struct ScopedWideEnv {
    ScopedWideEnv(const wchar_t* variable, const wchar_t* value) : name(variable) {
        const wchar_t* old = _wgetenv(variable);
        had_value = old != nullptr;
        if (old) old_value = old;
        _wputenv_s(variable, value ? value : L"");
    }
    ~ScopedWideEnv() { _wputenv_s(name.c_str(), had_value ? old_value.c_str() : L""); }
    std::wstring name, old_value;
    bool had_value = false;
};

void write_wide(const std::wstring& path, const std::string& bytes) {
    FILE* file = _wfopen(path.c_str(), L"wb");
    ASSERT_NE(file, nullptr);
    fwrite(bytes.data(), 1, bytes.size(), file);
    fclose(file);
}

std::string read_wide(const std::wstring& path) {
    std::string bytes;
    FILE* file = _wfopen(path.c_str(), L"rb");
    if (!file) return bytes;
    char chunk[512];
    for (size_t n; (n = fread(chunk, 1, sizeof chunk, file)) > 0;)
        bytes.append(chunk, n);
    fclose(file);
    return bytes;
}

} // namespace

TEST(SettingsProfile, ReadAndSavedInAFolderTheAnsiCodePageCannotName) {
    TempDir base;
    const std::wstring profile = widen_ascii(base.path) + L"\\" + WIDE_UNUSUAL_NAME;
    ASSERT_TRUE(CreateDirectoryW(profile.c_str(), nullptr));
    const std::wstring file = profile + L"\\.prismfall";
    write_wide(file, "speed=-40\r\nhue=725\r\n");
    ScopedWideEnv home(L"HOME", nullptr);
    ScopedWideEnv user_profile(L"USERPROFILE", profile.c_str());

    char path[SETTINGS_PATH_CAPACITY];
    ASSERT_TRUE(settings_path(path));
    EXPECT_EQ(std::string(path), base.path + "\\" + UNUSUAL_NAME + "/.prismfall");

    settings = DEFAULT_SETTINGS;
    load_settings();
    EXPECT_EQ(settings.speed, -40.0f);
    EXPECT_EQ(settings.hue, 5.0f);

    settings.speed = 12.0f;
    save_settings();
    const std::string saved = read_wide(file);
    EXPECT_NE(saved.find("\r\nspeed=12\r\n"), std::string::npos) << saved;
    EXPECT_NE(saved.find("\r\nhue=5\r\n"), std::string::npos) << saved;
    settings = DEFAULT_SETTINGS;
}

#endif
