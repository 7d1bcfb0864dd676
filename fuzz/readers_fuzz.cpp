// The readers' fuzz target: the integer comparison and the tolerance
// decision of the real runtime, over real files, against a model written
// apart from it that parses whole tokens and computes with plain big
// integers, scaled by a fixed power of ten.
//
// Input layout: byte 0 picks the reader (even: compare_integer, odd:
// real_within) and, for integers, the form (bit 1: lenient); the rest is the
// output's bytes, the answer's bytes, and for reals the absolute and the
// relative tolerance, separated by byte 0xFF. An empty tolerance is none.
// The model judges the reals whose digits and exponents it can scale; on
// the others only the exit status is checked.
//
// Built by the fuzz preset beside checker_fuzz, and run from its seeds as
//     build-fuzz/readers_fuzz -max_total_time=60 build-fuzz/readers_corpus fuzz/readers_seeds
//
// platform::end_process is defined here, so the linker never takes the
// library's, and a reader's failure jumps back to the target.
#include <fcntl.h>
#include <sanitizer/common_interface_defs.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "runtime/readers.h"
#include "support/escaped.h"
#include "support/folder.h"

using namespace test_support;

namespace {

std::jmp_buf run_end;
int run_status = 0;
std::string output_path, answer_path;
int console_capture = -1;
int real_standard_error = -1;

[[noreturn]] void fail(const char* what, const std::string& input, const std::string& expected, const std::string& got) {
    dprintf(real_standard_error, "model disagrees: %s\n  input:    %s\n  expected: %s\n  got:      %s\n", what,
            escaped(input).c_str(), escaped(expected).c_str(), escaped(got).c_str());
    std::abort();
}

// --- The model --------------------------------------------------------------

// The first token as the model sees it: after blanks, up to a blank, a byte
// 26 or the end. False when there is none.
bool first_token(const std::string& bytes, std::string& token) {
    std::size_t at = 0;
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (at < bytes.size() && blank(bytes[at])) ++at;
    if (at == bytes.size() || bytes[at] == '\x1a') return false;
    std::size_t end = at;
    while (end < bytes.size() && !blank(bytes[end]) && bytes[end] != '\x1a') ++end;
    token = bytes.substr(at, end - at);
    return true;
}

bool all_digits(const std::string& text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// An integer token: its sign and its digits without leading zeros; false
// when malformed in the form.
bool model_integer(const std::string& token, bool lenient, bool& negative, std::string& digits) {
    negative = !token.empty() && token[0] == '-';
    std::string body = negative ? token.substr(1) : token;
    if (!all_digits(body)) return false;
    if (!lenient && body.size() > 1 && body[0] == '0') return false;
    if (!lenient && negative && body == "0") return false;
    std::size_t first = body.find_first_not_of('0');
    digits = first == std::string::npos ? "" : body.substr(first);
    if (digits.empty()) negative = false;
    return true;
}

int model_compare(bool on, const std::string& od, bool an, const std::string& ad) {
    int os = od.empty() ? 0 : (on ? -1 : 1);
    int as = ad.empty() ? 0 : (an ? -1 : 1);
    if (os != as) return os < as ? -1 : 1;
    int magnitude = od.size() != ad.size() ? (od.size() < ad.size() ? -1 : 1) : od.compare(ad) < 0 ? -1 : od == ad ? 0 : 1;
    return os * magnitude;
}

// Big unsigned integers, least significant decimal digit first.
using Big = std::vector<int>;

void trim(Big& x) {
    while (!x.empty() && x.back() == 0) x.pop_back();
}
int compare_big(const Big& x, const Big& y) {
    if (x.size() != y.size()) return x.size() < y.size() ? -1 : 1;
    for (std::size_t i = x.size(); i-- > 0;) {
        if (x[i] != y[i]) return x[i] < y[i] ? -1 : 1;
    }
    return 0;
}
Big add_big(const Big& x, const Big& y) {
    Big sum(std::max(x.size(), y.size()) + 1, 0);
    for (std::size_t i = 0; i + 1 < sum.size(); ++i) {
        int s = sum[i] + (i < x.size() ? x[i] : 0) + (i < y.size() ? y[i] : 0);
        sum[i] = s % 10;
        sum[i + 1] = s / 10;
    }
    trim(sum);
    return sum;
}
// x - y for x >= y.
Big subtract_big(const Big& x, const Big& y) {
    Big difference = x;
    int borrow = 0;
    for (std::size_t i = 0; i < difference.size(); ++i) {
        int d = difference[i] - borrow - (i < y.size() ? y[i] : 0);
        borrow = d < 0;
        difference[i] = d + 10 * borrow;
    }
    trim(difference);
    return difference;
}
Big multiply_big(const Big& x, const Big& y) {
    if (x.empty() || y.empty()) return {};
    std::vector<long long> work(x.size() + y.size() + 1, 0);
    for (std::size_t i = 0; i < x.size(); ++i) {
        for (std::size_t j = 0; j < y.size(); ++j) work[i + j] += x[i] * y[j];
    }
    Big product(work.size(), 0);
    long long carry = 0;
    for (std::size_t k = 0; k < work.size(); ++k) {
        long long v = work[k] + carry;
        product[k] = static_cast<int>(v % 10);
        carry = v / 10;
    }
    trim(product);
    return product;
}

// A real scaled by 10^scale, as a sign and a big integer.
constexpr int scale = 700;
constexpr int largest_exponent = 300;
constexpr std::size_t most_digits = 100;

struct ModelReal {
    bool negative = false;
    Big magnitude;
};

enum class ModelForm { malformed, beyond_the_model, judged };

ModelForm model_real(const std::string& token, ModelReal& real) {
    std::size_t at = 0;
    bool negative = false;
    if (at < token.size() && (token[at] == '+' || token[at] == '-')) negative = token[at++] == '-';
    std::size_t e = token.find_first_of("eE", at);
    std::string mantissa = token.substr(at, e == std::string::npos ? std::string::npos : e - at);
    std::size_t point = mantissa.find('.');
    std::string integer_part = mantissa.substr(0, point);
    std::string fraction = point == std::string::npos ? "" : mantissa.substr(point + 1);
    if (!integer_part.empty() && !all_digits(integer_part)) return ModelForm::malformed;
    if (!fraction.empty() && !all_digits(fraction)) return ModelForm::malformed;
    if (integer_part.empty() && fraction.empty()) return ModelForm::malformed;
    long long exponent = 0;
    if (e != std::string::npos) {
        std::string written = token.substr(e + 1);
        bool exponent_negative = false;
        if (!written.empty() && (written[0] == '+' || written[0] == '-')) {
            exponent_negative = written[0] == '-';
            written = written.substr(1);
        }
        if (!all_digits(written)) return ModelForm::malformed;
        std::size_t first = written.find_first_not_of('0');
        if (first != std::string::npos && written.size() - first > 4) return ModelForm::beyond_the_model;
        exponent = first == std::string::npos ? 0 : std::stoll(written);
        if (exponent_negative) exponent = -exponent;
    }
    if (mantissa.size() > 2 * most_digits) return ModelForm::beyond_the_model;
    std::string digits = integer_part + fraction;
    std::size_t first = digits.find_first_not_of('0');
    digits = first == std::string::npos ? "" : digits.substr(first);
    if (digits.size() > most_digits || exponent > largest_exponent || exponent < -largest_exponent) {
        return ModelForm::beyond_the_model;
    }
    long long shift = exponent - static_cast<long long>(fraction.size()) + scale;
    real.magnitude.assign(static_cast<std::size_t>(shift), 0);
    for (std::size_t i = digits.size(); i-- > 0;) real.magnitude.push_back(digits[i] - '0');
    trim(real.magnitude);
    real.negative = negative && !real.magnitude.empty();
    return ModelForm::judged;
}

bool model_within(const ModelReal& s, const ModelReal& a, const ModelReal* absolute, const ModelReal* relative) {
    Big difference = s.negative == a.negative ? (compare_big(s.magnitude, a.magnitude) >= 0
                                                     ? subtract_big(s.magnitude, a.magnitude)
                                                     : subtract_big(a.magnitude, s.magnitude))
                                              : add_big(s.magnitude, a.magnitude);
    if (absolute == nullptr && relative == nullptr) return difference.empty();
    if (absolute != nullptr && compare_big(difference, absolute->magnitude) <= 0) return true;
    if (relative == nullptr) return false;
    Big scaled_difference(scale, 0);
    scaled_difference.insert(scaled_difference.end(), difference.begin(), difference.end());
    trim(scaled_difference);
    return compare_big(scaled_difference, multiply_big(relative->magnitude, a.magnitude)) <= 0;
}

// --- One run ----------------------------------------------------------------

void put_file(const std::string& path, const std::string& bytes) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr || std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size() || std::fclose(file) != 0) {
        std::perror("fuzz: cannot write a test file");
        std::abort();
    }
}

// Runs `body` over the two files; the reader's result, or -100 - the exit
// status when it ended the run.
template <typename Body>
int run(Body body) {
    TestStream output;
    TestStream answer;
    ::lseek(console_capture, 0, SEEK_SET);
    ::ftruncate(console_capture, 0);
    ::dup2(console_capture, STDERR_FILENO);
    int result = 0;
    if (setjmp(run_end) == 0) {
        output.open(output_path.c_str(), role_output);
        answer.open(answer_path.c_str(), role_answer);
        result = body(output, answer);
    } else {
        result = -100 - run_status;
    }
    ::dup2(real_standard_error, STDERR_FILENO);
    output.close();
    answer.close();
    return result;
}

std::string outcome(int result) {
    if (result <= -100) return "exit status " + std::to_string(-100 - result);
    return "result " + std::to_string(result);
}

}  // namespace

namespace platform {

void end_process(int status) {
    run_status = status & 0xFF;
    std::longjmp(run_end, 1);
}

}  // namespace platform

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    ::setenv("LC_ALL", "C", 1);
    static Folder made;
    output_path = (made / "output.txt").string();
    answer_path = (made / "answer.txt").string();
    real_standard_error = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 3);
    __sanitizer_set_report_fd(reinterpret_cast<void*>(static_cast<std::intptr_t>(real_standard_error)));
    console_capture = ::memfd_create("console", MFD_CLOEXEC);
    if (real_standard_error < 0 || console_capture < 0) {
        std::perror("fuzz: console capture");
        std::abort();
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return -1;
    const unsigned choice = data[0];
    const std::string input(reinterpret_cast<const char*>(data) + 1, size - 1);
    std::vector<std::string> fields;
    for (std::size_t at = 0;;) {
        std::size_t next = input.find('\xff', at);
        fields.push_back(input.substr(at, next == std::string::npos ? std::string::npos : next - at));
        if (next == std::string::npos) break;
        at = next + 1;
    }
    fields.resize(std::max<std::size_t>(fields.size(), 4));
    put_file(output_path, fields[0]);
    put_file(answer_path, fields[1]);
    std::string output_token;
    std::string answer_token;
    bool output_there = first_token(fields[0], output_token);
    bool answer_there = first_token(fields[1], answer_token);

    if ((choice & 1) == 0) {
        const bool lenient = choice & 2;
        const IntegerForm form = lenient ? integer_lenient : integer_strict;
        bool on = false, an = false;
        std::string od, ad;
        int expected;
        if (!answer_there || !model_integer(answer_token, lenient, an, ad)) {
            expected = -105;
        } else if (!output_there || !model_integer(output_token, lenient, on, od)) {
            expected = -102;
        } else {
            expected = model_compare(on, od, an, ad);
        }
        int got = run([&](TestStream& output, TestStream& answer) { return compare_integer(output, answer, "n", form); });
        if (got != expected) fail("integer comparison", input, outcome(expected), outcome(got));
        return 0;
    }

    // Reals: the model judges only tolerances it can scale.
    ModelReal tolerances[2];
    const ModelReal* bounds[2] = {nullptr, nullptr};
    for (int i = 0; i < 2; ++i) {
        const std::string& text = fields[2 + i];
        if (text.empty()) continue;
        if (model_real(text, tolerances[i]) != ModelForm::judged || tolerances[i].negative ||
            text.find_first_of(" \t\r\n") != std::string::npos || (text[0] == '-')) {
            return -1;
        }
        bounds[i] = &tolerances[i];
    }
    // Made inside the run: a tolerance the runtime refused would end it.
    static Tolerance given;
    ModelReal s, a;
    ModelForm answer_form = answer_there ? model_real(answer_token, a) : ModelForm::malformed;
    ModelForm output_form = output_there ? model_real(output_token, s) : ModelForm::malformed;
    int got = run([&](TestStream& output, TestStream& answer) {
        given = tolerance(fields[2].empty() ? nullptr : fields[2].c_str(), fields[3].empty() ? nullptr : fields[3].c_str());
        return real_within(output, answer, "x", given) ? 1 : 0;
    });
    int expected;
    if (answer_form == ModelForm::malformed) {
        expected = -105;
    } else if (answer_form == ModelForm::beyond_the_model) {
        return 0;
    } else if (output_form == ModelForm::malformed) {
        expected = -102;
    } else if (output_form == ModelForm::beyond_the_model) {
        if (got != 0 && got != 1) fail("a well-formed output judged", input, "result 0 or 1", outcome(got));
        return 0;
    } else {
        expected = model_within(s, a, bounds[0], bounds[1]) ? 1 : 0;
    }
    if (got != expected) fail("tolerance decision", input, outcome(expected), outcome(got));
    return 0;
}
