// The programs of an interaction on Windows: started with CreateProcessW
// from the arguments' own UTF-16 forms, joined by anonymous pipes of which
// each program inherits only its own two ends, waited for with
// WaitForMultipleObjects and ended at the limit with TerminateProcess.
// Anonymous pipes cannot be waited on, so the relay is a thread for each
// way.
#include <windows.h>

#include <string>

#include "platform/platform.h"
#include "platform/processes.h"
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

// One program of the interaction and what became of it.
struct Party {
    HANDLE process = nullptr;
    bool ended = false;
    bool stopped = false;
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
    Side from_side = Side::interactor;
    HANDLE from = nullptr;
    HANDLE to = nullptr;
    RelayWatch watch;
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
            if (flow.watch.ended != nullptr) {
                EnterCriticalSection(flow.lock);
                flow.watch.ended(flow.watch.context, flow.from_side);
                LeaveCriticalSection(flow.lock);
            }
            return 0;
        }
        EnterCriticalSection(flow.lock);
        flow.watch.passed(flow.watch.context, flow.from_side, bytes, got);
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

// Waits for both programs within the limit; sets which ended first.
void wait_for_both(Party* parties, EndedFirst& first, std::int64_t deadline, bool& interrupted) {
    while (!parties[0].ended || !parties[1].ended) {
        HANDLE waited[3];
        int owner[3];
        DWORD count = 0;
        waited[count] = stop_requested;
        owner[count++] = -1;
        for (int i = 0; i < 2; ++i) {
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
        if (first != EndedFirst::neither) continue;
        int earlier = index;
        Party& other = parties[1 - index];
        // Both ended before this wait: the system's exit times tell which first.
        if (!other.ended && has_ended(other.process)) {
            other.ended = true;
            if (exit_time(other.process) < exit_time(parties[index].process)) earlier = 1 - index;
        }
        first = earlier == 0 ? EndedFirst::interactor : EndedFirst::solution;
    }
}

}  // namespace

Interaction run_interaction(Command interactor, Command solution, InteractionRules rules, RelayWatch watch) {
    Interaction failure;
    if (stop_requested == nullptr) {
        stop_requested = CreateEventW(nullptr, TRUE, FALSE, nullptr);
        if (stop_requested == nullptr) return failure;
        SetConsoleCtrlHandler(on_console_event, TRUE);
    }
    const std::int64_t deadline = clock_nanoseconds() + rules.limit_milliseconds * 1000000;
    const bool relayed = watch.passed != nullptr;
    // [0] reads, [1] writes. Without a relay: to the solution, to the
    // interactor. With one, each program has pipes of its own, and this
    // process joins them.
    HANDLE to_solution[2] = {}, to_interactor[2] = {}, from_interactor[2] = {}, from_solution[2] = {};
    auto close_all = [&] {
        for (HANDLE* ends : {to_solution, to_interactor, from_interactor, from_solution}) {
            close_handle(ends[0]);
            close_handle(ends[1]);
        }
    };
    bool piped = CreatePipe(&to_solution[0], &to_solution[1], nullptr, 0) &&
                 CreatePipe(&to_interactor[0], &to_interactor[1], nullptr, 0);
    if (relayed) {
        piped = piped && CreatePipe(&from_interactor[0], &from_interactor[1], nullptr, 0) &&
                CreatePipe(&from_solution[0], &from_solution[1], nullptr, 0);
    }
    if (!piped) {
        close_all();
        return failure;
    }
    Party parties[2];
    HANDLE& interactor_output = relayed ? from_interactor[1] : to_solution[1];
    HANDLE& solution_output = relayed ? from_solution[1] : to_interactor[1];
    parties[0].process = start(interactor, to_interactor[0], interactor_output);
    if (parties[0].process == nullptr) {
        close_all();
        failure.status = InteractionStatus::not_started;
        failure.failed_side = Side::interactor;
        return failure;
    }
    parties[1].process = start(solution, to_solution[0], solution_output);
    if (parties[1].process == nullptr) {
        close_all();
        TerminateProcess(parties[0].process, 1);
        WaitForSingleObject(parties[0].process, INFINITE);
        CloseHandle(parties[0].process);
        failure.status = InteractionStatus::not_started;
        failure.failed_side = Side::solution;
        return failure;
    }
    CRITICAL_SECTION lock;
    InitializeCriticalSection(&lock);
    Flow flows[2];
    if (relayed) {
        flows[0] = {Side::interactor, from_interactor[0], to_solution[1], watch, &lock, nullptr};
        flows[1] = {Side::solution, from_solution[0], to_interactor[1], watch, &lock, nullptr};
        from_interactor[0] = to_solution[1] = from_solution[0] = to_interactor[1] = nullptr;
        for (Flow& flow : flows) flow.thread = CreateThread(nullptr, 0, pass_on, &flow, 0, nullptr);
    }
    close_all();
    EndedFirst first = EndedFirst::neither;
    bool interrupted = false;
    wait_for_both(parties, first, deadline, interrupted);
    // Which are still running is settled for both before either is ended:
    // the other may end of the first one's end.
    for (Party& party : parties) party.stopped = !party.ended && !has_ended(party.process);
    for (Party& party : parties) {
        if (party.stopped) TerminateProcess(party.process, 1);
    }
    for (Party& party : parties) WaitForSingleObject(party.process, INFINITE);
    if (first == EndedFirst::neither && parties[0].stopped != parties[1].stopped) {
        first = parties[0].stopped ? EndedFirst::solution : EndedFirst::interactor;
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
    Interaction result;
    result.status = interrupted ? InteractionStatus::interrupted : InteractionStatus::finished;
    result.interactor = end_of(parties[0]);
    result.solution = end_of(parties[1]);
    result.first = first;
    for (Party& party : parties) CloseHandle(party.process);
    return result;
}

}  // namespace platform
