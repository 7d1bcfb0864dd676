// The language of the texts. The table in use is one pointer, read only
// where a message is built: reading a file never looks at it.
#include "runtime/texts/language.h"

#include <cstring>

#include "platform/platform.h"
#include "runtime/texts.h"

namespace {

const Texts* chosen = &russian_texts;

struct NamedLanguage {
    const char* name;
    const Texts* texts;
};

constexpr NamedLanguage languages[] = {{"ru", &russian_texts}, {"en", &english_texts}};

constexpr const char* language_flag_name = "language";

// The table of a language by its name, or null for one the runtime lacks.
const Texts* texts_named(const char* name) {
    for (const NamedLanguage& language : languages) {
        if (std::strcmp(name, language.name) == 0) return language.texts;
    }
    return nullptr;
}

// Takes `name` as the language; the fault when it names none.
ShortText take_language(const char* name) {
    const Texts* texts = texts_named(name);
    if (texts == nullptr) return text_unknown_language + outside_text(name);
    chosen = texts;
    return ShortText{};
}

}  // namespace

const Texts& checker_pieces::chosen_texts() { return *chosen; }

Language checker_pieces::chosen_language() { return chosen == &english_texts ? language_english : language_russian; }

void use_language(Language language) { chosen = language == language_english ? &english_texts : &russian_texts; }

int checker_pieces::language_flag(const JudgeFlags& flags) {
    for (int i = 0; i < flags.count; ++i) {
        if (std::strcmp(platform::argument(flags.first_argument + i), language_flag_name) == 0) return i;
    }
    return -1;
}

ShortText checker_pieces::choose_language(const JudgeFlags& flags) {
    // An empty value is no choice, as an unset one.
    const char* environment = platform::environment_variable("CHECKER_LANGUAGE");
    const bool in_environment = environment != nullptr && environment[0] != 0;
    const int at = language_flag(flags);
    if (at < 0) return in_environment ? take_language(environment) : ShortText{};
    // The flag decides; a fault in it is told in the environment's language.
    if (in_environment) take_language(environment);
    const ShortText name = outside_text(language_flag_name);
    if (at + 1 == flags.count) return text_flag_without_value + name;
    JudgeFlags rest{flags.first_argument + at + 2, flags.count - at - 2};
    if (language_flag(rest) >= 0) return text_flag_twice + name;
    return take_language(platform::argument(flags.first_argument + at + 1));
}
