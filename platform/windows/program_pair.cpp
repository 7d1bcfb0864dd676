// A pair of programs on Windows (program_pair.h): started with CreateProcessW
// from the arguments' own UTF-16 forms, joined by anonymous pipes of which
// each program inherits only its own two ends, waited for with
// WaitForMultipleObjects and ended at the limit with TerminateProcess.
// Anonymous pipes cannot be waited on, so the relay is a thread for each
// way.
#include <windows.h>

#include <string>

#include "platform/platform.h"
#include "platform/program_pair.h"
#include "platform/windows/command_line.h"

namespace platform {
namespace {

// Set by Ctrl+C, Ctrl+Break or the console's closing.
HANDLE stop_requested = nullptr;

BOOL WINAPI on_console_event(DWORD) {
    SetEvent(stop_requested);
    return TRUE;
}

void close_handle(HANDLE& handle) {
    if (handle != nullptr && handle != INVALID_HANDLE_VALUE) CloseHandle(handle);
    handle = nullptr;
}

// One argument as the C run-time's parser reads it back: quoted when it
// holds a blank or a quote or is empty, a quote escaped, and the
// backslashes before a quote or the closing quote doubled.
void append_quoted(std::wstring& line, const wchar_t* argument) {
    const std::wstring text(argument);
    if (!text.empty() && text.find_first_of(L" \t\n\v\"") == std::wstring::npos) {
        line += text;
        return;
    }
    line += L'"';
    std::size_t backslashes = 0;
    for (wchar_t c : text) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        line.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
        backslashes = 0;
        line += c;
    }
    line.append(backslashes * 2, L'\\');
    line += L'"';
}

std::wstring command_line(Command command) {
    const WideArguments wide = command_line_arguments();
    std::wstring line;
    for (int i = 0; i < command.count; ++i) {
        const std::size_t index = static_cast<std::size_t>(command.first + i);
        if (i > 0) line += L' ';
        if (index < wide.count) {
            append_quoted(line, wide.arguments[index]);
        } else {
            const char* bytes = argument(command.first + i);
            const int units = MultiByteToWideChar(CP_ACP, 0, bytes, -1, nullptr, 0);
            std::wstring converted(units > 0 ? static_cast<std::size_t>(units) : 1, L'\0');
            MultiByteToWideChar(CP_ACP, 0, bytes, -1, converted.data(), units);
            append_quoted(line, converted.c_str());
        }
    }
    return line;
}

// Starts `command` with `input` and `output` as its standard input and
// output and this process's standard error: those alone made inheritable,
// for the moment of the start. It starts suspended and runs only once
// `input` and `output` are closed here, so that the program never runs
// while another reader or writer of its ends is left. Null when it cannot
// start.
HANDLE start(Command command, HANDLE& input, HANDLE& output) {
    HANDLE error = nullptr;
    const HANDLE own_error = GetStdHandle(STD_ERROR_HANDLE);
    if (own_error != nullptr && own_error != INVALID_HANDLE_VALUE) {
        DuplicateHandle(GetCurrentProcess(), own_error, GetCurrentProcess(), &error, 0, TRUE, DUPLICATE_SAME_ACCESS);
    }
    SetHandleInformation(input, HANDLE_FLAG_INHERIT, HANDLE_FLAG_INHERIT);
    SetHandleInformation(output, HANDLE_FLAG_INHERIT, HANDLE_FLAG_INHERIT);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = input;
    startup.hStdOutput = output;
    startup.hStdError = error;
    PROCESS_INFORMATION process{};
    std::wstring line = command_line(command);
    const BOOL started = CreateProcessW(nullptr, line.data(), nullptr, nullptr, TRUE, CREATE_SUSPENDED, nullptr,
                                        nullptr, &startup, &process);
    close_handle(input);
    close_handle(output);
    close_handle(error);
    if (!started) return nullptr;
    ResumeThread(process.hThread);
    CloseHandle(process.hThread);
    return process.hProcess;
}

// One program of the pair and what became of it.
struct Party {
    HANDLE process = nullptr;
    bool ended = false;
    bool stopped = false;
    bool told = false;  // its end told of
};

ProcessEnd end_of(const Party& party) {
    if (party.stopped) return {Ending::stopped_at_limit, 0};
    DWORD code = 0;
    GetExitCodeProcess(party.process, &code);
    return {Ending::exited, static_cast<std::int64_t>(code)};
}

std::uint64_t exit_time(HANDLE process) {
    FILETIME created, exited, kernel, user;
    if (!GetProcessTimes(process, &created, &exited, &kernel, &user)) return 0;
    return (static_cast<std::uint64_t>(exited.dwHighDateTime) << 32) | exited.dwLowDateTime;
}

bool has_ended(HANDLE process) { return WaitForSingleObject(process, 0) == WAIT_OBJECT_0; }

// The bytes on their way from one program to the other, through a thread
// of this process. The watch is told of the bytes before they are written,
// under one lock for both ways, so that an answer is never recorded before
// what it answers.
struct Flow {
    int from_program = 0;
    HANDLE from = nullptr;
    HANDLE to = nullptr;
    PairWatch watch;
    CRITICAL_SECTION* lock = nullptr;
    HANDLE thread = nullptr;
};

DWORD WINAPI pass_on(void* context) {
    Flow& flow = *static_cast<Flow*>(context);
    static thread_local unsigned char bytes[1 << 16];
    for (;;) {
        DWORD got = 0;
        if (!ReadFile(flow.from, bytes, sizeof bytes, &got, nullptr) || got == 0) {
            // The writer closed its output or ended: so does the flow.
            close_handle(flow.from);
            close_handle(flow.to);
            if (flow.watch.output_ended != nullptr) {
                EnterCriticalSection(flow.lock);
                flow.watch.output_ended(flow.watch.context, flow.from_program);
                LeaveCriticalSection(flow.lock);
            }
            return 0;
        }
        EnterCriticalSection(flow.lock);
        flow.watch.passed(flow.watch.context, flow.from_program, bytes, got);
        LeaveCriticalSection(flow.lock);
        for (DWORD done = 0; done < got;) {
            DWORD put = 0;
            if (!WriteFile(flow.to, bytes + done, got - done, &put, nullptr)) {
                // The reader has gone: the writer's next write fails.
                close_handle(flow.to);
                close_handle(flow.from);
                return 0;
            }
            done += put;
        }
    }
}

// Tells of a program's end, once.
void tell_end(Party* parties, int program, const PairWatch& watch, CRITICAL_SECTION* lock) {
    if (parties[program].told) return;
    parties[program].told = true;
    if (watch.ended == nullptr) return;
    EnterCriticalSection(lock);
    watch.ended(watch.context, program);
    LeaveCriticalSection(lock);
}

// Waits for both programs within the limit, telling of their ends.
void wait_for_both(Party* parties, std::int64_t deadline, bool& interrupted, const PairWatch& watch,
                   CRITICAL_SECTION* lock) {
    while (!parties[0].ended || !parties[1].ended) {
        HANDLE waited[3];
        int owner[3];
        DWORD count = 0;
        waited[count] = stop_requested;
        owner[count++] = -1;
        for (int i = 0; i < pair_size; ++i) {
            if (parties[i].ended) continue;
            waited[count] = parties[i].process;
            owner[count++] = i;
        }
        const std::int64_t left = deadline - clock_nanoseconds();
        if (left <= 0) return;
        const DWORD timeout = static_cast<DWORD>(left / 1000000 + 1);
        const DWORD woke = WaitForMultipleObjects(count, waited, FALSE, timeout);
        if (woke == WAIT_TIMEOUT) return;
        if (woke < WAIT_OBJECT_0 || woke >= WAIT_OBJECT_0 + count) return;
        const int index = owner[woke - WAIT_OBJECT_0];
        if (index < 0) {
            interrupted = true;
            return;
        }
        parties[index].ended = true;
        int earlier = index;
        Party& other = parties[1 - index];
        // Both ended before this wait: the system's exit times tell which first.
        if (!other.ended && has_ended(other.process)) {
            other.ended = true;
            if (exit_time(other.process) < exit_time(parties[index].process)) earlier = 1 - index;
        }
        for (int i : {earlier, 1 - earlier}) {
            if (parties[i].ended) tell_end(parties, i, watch, lock);
        }
    }
}

}  // namespace

PairRun run_pair(const Command (&programs)[pair_size], PairRules rules, PairWatch watch) {
    PairRun failure;
    if (stop_requested == nullptr) {
        stop_requested = CreateEventW(nullptr, TRUE, FALSE, nullptr);
        if (stop_requested == nullptr) return failure;
        SetConsoleCtrlHandler(on_console_event, TRUE);
    }
    const std::int64_t deadline = clock_nanoseconds() + rules.limit_milliseconds * 1000000;
    const bool relayed = watch.passed != nullptr;
    // [0] reads, [1] writes, by program. Without a relay, each program
    // writes into the other's input; with one, each has pipes of its own,
    // and this process joins them.
    HANDLE to[pair_size][2] = {}, from[pair_size][2] = {};
    auto close_all = [&] {
        for (int i = 0; i < pair_size; ++i) {
            for (HANDLE* ends : {to[i], from[i]}) {
                close_handle(ends[0]);
                close_handle(ends[1]);
            }
        }
    };
    bool piped = CreatePipe(&to[1][0], &to[1][1], nullptr, 0) && CreatePipe(&to[0][0], &to[0][1], nullptr, 0);
    if (relayed) {
        piped = piped && CreatePipe(&from[0][0], &from[0][1], nullptr, 0) &&
                CreatePipe(&from[1][0], &from[1][1], nullptr, 0);
    }
    if (!piped) {
        close_all();
        return failure;
    }
    Party parties[pair_size];
    for (int i = 0; i < pair_size; ++i) {
        HANDLE& output = relayed ? from[i][1] : to[1 - i][1];
        parties[i].process = start(programs[i], to[i][0], output);
        if (parties[i].process != nullptr) continue;
        close_all();
        if (i > 0) {
            TerminateProcess(parties[0].process, 1);
            WaitForSingleObject(parties[0].process, INFINITE);
            CloseHandle(parties[0].process);
        }
        failure.status = PairStatus::not_started;
        failure.not_started = i;
        return failure;
    }
    CRITICAL_SECTION lock;
    InitializeCriticalSection(&lock);
    Flow flows[pair_size];
    if (relayed) {
        for (int i = 0; i < pair_size; ++i) {
            flows[i] = {i, from[i][0], to[1 - i][1], watch, &lock, nullptr};
            from[i][0] = to[1 - i][1] = nullptr;
        }
        for (Flow& flow : flows) flow.thread = CreateThread(nullptr, 0, pass_on, &flow, 0, nullptr);
    }
    close_all();
    bool interrupted = false;
    wait_for_both(parties, deadline, interrupted, watch, &lock);
    // Which are still running is settled for both before either is ended:
    // the other may end of the first one's end.
    for (Party& party : parties) party.stopped = !party.ended && !has_ended(party.process);
    for (Party& party : parties) {
        if (party.stopped) TerminateProcess(party.process, 1);
    }
    for (Party& party : parties) WaitForSingleObject(party.process, INFINITE);
    // One that ended as the limit came, beside one stopped then, ended
    // first.
    if (!parties[0].told && !parties[1].told && parties[0].stopped != parties[1].stopped) {
        tell_end(parties, parties[0].stopped ? 1 : 0, watch, &lock);
    }
    // With both programs gone, every relay's read or write fails at once,
    // unless something they started holds an end: that one is cut short.
    for (Flow& flow : flows) {
        if (flow.thread == nullptr) continue;
        if (WaitForSingleObject(flow.thread, 1000) != WAIT_OBJECT_0) {
            CancelSynchronousIo(flow.thread);
            WaitForSingleObject(flow.thread, INFINITE);
        }
        CloseHandle(flow.thread);
        close_handle(flow.from);
        close_handle(flow.to);
    }
    DeleteCriticalSection(&lock);
    PairRun result;
    result.status = interrupted ? PairStatus::interrupted : PairStatus::finished;
    for (int i = 0; i < pair_size; ++i) result.ends[i] = end_of(parties[i]);
    for (Party& party : parties) CloseHandle(party.process);
    return result;
}

}  // namespace platform
