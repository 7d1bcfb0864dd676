// The generator's English texts: ASCII alone, alike on any console.
#include "runtime/generator/generator_texts.h"

using checker_pieces::ascii;

// Fills one constant table with the wording of the generator's complaints. The entries of reasons
// carry no names, only positions, so inserting, dropping or swapping one changes which text an
// index gives. The named members must stay in the order in which the struct declares them, as
// C++20 requires.
const GeneratorTexts english_generator_texts = {
    .reasons =
        {
            ascii("the low end is above the high end"),
            ascii("more values asked for than there are"),
            ascii("a negative count"),
            ascii("a choice from an empty list"),
            ascii("the weights sum to zero"),
            ascii("the weights' sum does not fit 64 bits"),
            ascii("not as many weights as values"),
            ascii("more decimals than asked for"),
            ascii("a value beyond 64 bits"),
            ascii("not an integer"),
            ascii("no character in the set"),
            ascii("not a pattern"),
            ascii("more edges than the vertices allow"),
            ascii("fewer edges than a connected graph needs"),
            ascii("no vertex"),
        },
    .no_argument = ascii("no such argument"),
    .not_a_real = ascii("not a real"),
    .cannot_write = ascii("Cannot write the test to standard output"),
};
