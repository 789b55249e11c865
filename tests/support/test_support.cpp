// Test fixtures. Folders and files are the same everywhere; the environment and the child
// processes have one section for POSIX (Linux) and one for Windows (Win32 under Wine or on a
// real desktop).
#include "support/test_support.h"

#include "base/file.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <thread>

#ifdef _WIN32
#include "base/win32.h"

#include <algorithm>
#else
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#endif

namespace {

constexpr int TEMP_NAME_TRIES = 100;       // fresh names tried before a TempDir gives up
constexpr int TEMP_NAME_DIGITS = 0xffffff; // the random part of a folder name, 6 hex digits

} // namespace

// The system's temporary folder: TMPDIR (then /tmp) on POSIX, TMP or TEMP on Windows.
TempDir::TempDir() {
    std::error_code error;
    const std::filesystem::path base = std::filesystem::temp_directory_path(error);
    if (error) abort();
    std::random_device seed;
    std::mt19937 draw(seed());
    std::uniform_int_distribution<int> digits(0, TEMP_NAME_DIGITS);
    for (int tries = 0; tries < TEMP_NAME_TRIES; ++tries) {
        char name[32];
        std::snprintf(name, sizeof name, "prismfall-test-%06x", digits(draw));
        const std::filesystem::path candidate = base / name;
        // create_directory is false, without an error, when the name is taken.
        if (!std::filesystem::create_directory(candidate, error)) {
            if (error) abort();
            continue;
        }
        std::filesystem::permissions(candidate, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::replace, error);
        path = candidate.generic_string();
        return;
    }
    abort();
}

TempDir::~TempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

ScopedEnv::ScopedEnv(const char* variable, const char* value) : name(variable) {
    const char* old = getenv(variable);
    had_value = old != nullptr;
    if (old) old_value = old;
    if (value)
        set_env(variable, value);
    else
        unset_env(variable);
}

ScopedEnv::~ScopedEnv() {
    if (had_value)
        set_env(name.c_str(), old_value.c_str());
    else
        unset_env(name.c_str());
}

std::string read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream content;
    content << in.rdbuf();
    return content.str();
}

std::string as_saved(const std::string& text) {
#ifdef _WIN32
    std::string saved;
    for (const char c : text) {
        if (c == '\n') saved += '\r';
        saved += c;
    }
    return saved;
#else
    return text;
#endif
}

void write_file(const std::string& path, const std::string& content) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << content;
}

bool file_exists(const std::string& path) {
    std::error_code error;
    return std::filesystem::exists(path, error);
}

bool system_tests_asked() {
    const char* value = getenv(SYSTEM_TESTS_VARIABLE);
    return value && std::string(value) == "1";
}

std::string not_asked_reason(const std::string& what) {
    return what + ": runs only when " + SYSTEM_TESTS_VARIABLE +
           "=1 asks for it (scripts/test sets it)";
}

int running_child_pid = -1;

#ifdef _WIN32

// ---- Windows ----

namespace {

// Exit codes from this value up are NTSTATUS failures (an access violation, a stack overflow):
// the process was ended by the system, as a signal ends one on POSIX.
constexpr DWORD FIRST_FAILURE_STATUS = 0xC0000000u;

// One argument quoted the way the C runtime's command-line parser splits it back: backslashes
// are literal except before a quote, where each must be doubled.
void append_quoted(std::string& line, const std::string& arg) {
    if (!arg.empty() && arg.find_first_of(" \t\"") == std::string::npos) {
        line += arg;
        return;
    }
    line += '"';
    size_t backslashes = 0;
    for (const char c : arg) {
        if (c == '\\') {
            ++backslashes;
            continue;
        }
        line.append(c == '"' ? backslashes * 2 + 1 : backslashes, '\\');
        backslashes = 0;
        line += c;
    }
    line.append(backslashes * 2, '\\');
    line += '"';
}

std::string variable_name(const std::string& entry) {
    // Entries such as "=C:=C:\..." name the current folder of a drive: the name includes the
    // leading '='.
    const size_t equals = entry.find('=', 1);
    return entry.substr(0, equals);
}

bool same_name(const std::string& a, const std::string& b) {
    return _stricmp(a.c_str(), b.c_str()) == 0;
}

// This process's environment with extra "NAME=value" entries on top, as the block
// CreateProcess takes: entries sorted by name without regard to case, each ended by a NUL, the
// block by one more. "NAME=" removes the variable, as an empty value does on Windows.
std::string environment_block(const std::vector<std::string>& extra) {
    std::vector<std::string> entries;
    char* strings = GetEnvironmentStringsA();
    for (const char* entry = strings; entry && *entry; entry += strlen(entry) + 1)
        entries.push_back(entry);
    if (strings) FreeEnvironmentStringsA(strings);
    for (const std::string& add : extra) {
        const std::string name = variable_name(add);
        std::erase_if(entries,
                      [&](const std::string& e) { return same_name(variable_name(e), name); });
        if (add.size() > name.size() + 1) entries.push_back(add);
    }
    std::sort(entries.begin(), entries.end(), [](const std::string& a, const std::string& b) {
        return _stricmp(variable_name(a).c_str(), variable_name(b).c_str()) < 0;
    });
    std::string block;
    for (const std::string& entry : entries)
        block += entry + '\0';
    block += '\0';
    return block;
}

// A child's standard streams are text: its C runtime ends each line with CR LF.
std::string as_lf_text(const std::string& text) {
    std::string lf;
    for (size_t i = 0; i < text.size(); ++i)
        if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) lf += text[i];
    return lf;
}

HANDLE inheritable_file(const std::string& path, DWORD access, DWORD disposition) {
    SECURITY_ATTRIBUTES inherit = {sizeof inherit, nullptr, TRUE};
    return CreateFileA(path.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit,
                       disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
}

// Starts command_line with the given environment block (null: this process's), standard input
// from the null device and its output to the two files. Null on failure.
HANDLE start_process(std::string command_line, const std::string* environment,
                     const std::string& cwd, const std::string& out_path,
                     const std::string& err_path, DWORD* process_id) {
    const HANDLE input = inheritable_file("NUL", GENERIC_READ, OPEN_EXISTING);
    const HANDLE out = inheritable_file(out_path, GENERIC_WRITE, CREATE_ALWAYS);
    const HANDLE err = inheritable_file(err_path, GENERIC_WRITE, CREATE_ALWAYS);
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = input;
    startup.hStdOutput = out;
    startup.hStdError = err;
    PROCESS_INFORMATION started = {};
    const BOOL ok =
        CreateProcessA(nullptr, command_line.data(), nullptr, nullptr, TRUE, CREATE_NO_WINDOW,
                       environment ? const_cast<char*>(environment->data()) : nullptr,
                       cwd.empty() ? nullptr : cwd.c_str(), &startup, &started);
    for (const HANDLE h : {input, out, err})
        if (h != INVALID_HANDLE_VALUE) CloseHandle(h);
    if (!ok) return nullptr;
    CloseHandle(started.hThread);
    *process_id = started.dwProcessId;
    return started.hProcess;
}

// The exit status of a finished process, -1 when the system ended it.
int exit_status(HANDLE process) {
    DWORD code = 0;
    if (!GetExitCodeProcess(process, &code) || code >= FIRST_FAILURE_STATUS) return -1;
    return (int)code;
}

} // namespace

void set_env(const char* name, const char* value) {
    // An empty value removes the variable on Windows; the tests that set one empty mean "unset".
    _putenv_s(name, value);
}

void unset_env(const char* name) {
    _putenv_s(name, "");
}

ProcessResult run_process(const std::string& program, const std::vector<std::string>& args,
                          const std::vector<std::string>& extra_env, const std::string& cwd,
                          double timeout_seconds, const std::function<void()>& while_running) {
    TempDir capture;
    std::string command_line;
    append_quoted(command_line, program);
    for (const std::string& arg : args) {
        command_line += ' ';
        append_quoted(command_line, arg);
    }
    const std::string environment = environment_block(extra_env);
    DWORD process_id = 0;
    const HANDLE child = start_process(command_line, &environment, cwd, capture.file("out"),
                                       capture.file("err"), &process_id);
    ProcessResult result;
    if (!child) return result;
    running_child_pid = (int)process_id;
    if (while_running) while_running();
    const DWORD limit_ms = (DWORD)(timeout_seconds * 1000.0);
    if (WaitForSingleObject(child, limit_ms) == WAIT_OBJECT_0) {
        result.status = exit_status(child);
    } else {
        TerminateProcess(child, 1);
        WaitForSingleObject(child, INFINITE);
    }
    CloseHandle(child);
    running_child_pid = -1;
    result.out = as_lf_text(read_file(capture.file("out")));
    result.err = as_lf_text(read_file(capture.file("err")));
    return result;
}

int run_shell(const std::string& command) {
    TempDir capture;
    DWORD process_id = 0;
    const HANDLE child = start_process("cmd.exe /d /c " + command, nullptr, "", capture.file("out"),
                                       capture.file("err"), &process_id);
    if (!child) return -1;
    WaitForSingleObject(child, INFINITE);
    const int status = exit_status(child);
    CloseHandle(child);
    return status;
}

#else

// ---- POSIX ----

namespace {

constexpr int WAIT_STEP_MS = 10; // how often a waiting test looks at its child

} // namespace

// The helpers run here (Xvfb, xdotool, the shell) are the system's, not ours: they must not
// inherit the sanitizer runtime that the sanitizer build preloads into the tests.
void drop_test_preload() {
    unsetenv("LD_PRELOAD");
}

void set_env(const char* name, const char* value) {
    setenv(name, value, 1);
}

void unset_env(const char* name) {
    unsetenv(name);
}

ProcessResult run_process(const std::string& program, const std::vector<std::string>& args,
                          const std::vector<std::string>& extra_env, const std::string& cwd,
                          double timeout_seconds, const std::function<void()>& while_running) {
    TempDir capture;
    const std::string out_path = capture.file("out");
    const std::string err_path = capture.file("err");
    const pid_t child = fork();
    if (child == 0) {
        const int out_fd = create_private_output(out_path.c_str());
        const int err_fd = create_private_output(err_path.c_str());
        const int null_fd = open_null_device(false);
        redirect_descriptor(null_fd, 0);
        redirect_descriptor(out_fd, 1);
        redirect_descriptor(err_fd, 2);
        if (!cwd.empty() && chdir(cwd.c_str()) != 0) _exit(126);
        for (const std::string& entry : extra_env)
            putenv(strdup(entry.c_str()));
        std::vector<char*> argv;
        argv.push_back(const_cast<char*>(program.c_str()));
        for (const std::string& arg : args)
            argv.push_back(const_cast<char*>(arg.c_str()));
        argv.push_back(nullptr);
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    running_child_pid = child;
    if (while_running) while_running();
    ProcessResult result;
    int wait_status = 0;
    bool finished = false;
    for (double waited = 0.0; waited < timeout_seconds; waited += WAIT_STEP_MS / 1000.0) {
        if (waitpid(child, &wait_status, WNOHANG) == child) {
            finished = true;
            break;
        }
        const timespec pause = {0, WAIT_STEP_MS * 1000000L};
        nanosleep(&pause, nullptr);
    }
    if (!finished) {
        kill(child, SIGKILL);
        waitpid(child, &wait_status, 0);
    } else if (WIFEXITED(wait_status)) {
        result.status = WEXITSTATUS(wait_status);
    }
    running_child_pid = -1;
    result.out = read_file(out_path);
    result.err = read_file(err_path);
    return result;
}

std::string cmake_cache_value(const std::string& name) {
    std::istringstream cache(read_file(std::string(PRISMFALL_BINARY_DIR) + "/CMakeCache.txt"));
    std::string line;
    while (std::getline(cache, line)) {
        const size_t colon = line.find(':');
        const size_t equals = line.find('=');
        if (colon == name.size() && line.compare(0, colon, name) == 0 &&
            equals != std::string::npos)
            return line.substr(equals + 1);
    }
    return "";
}

int run_shell(const std::string& command) {
    const pid_t child = fork();
    if (child == 0) {
        drop_test_preload();
        execl("/bin/sh", "sh", "-c", command.c_str(), (char*)nullptr);
        _exit(127);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

#endif
