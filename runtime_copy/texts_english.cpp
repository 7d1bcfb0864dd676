// The copy's English texts: ASCII alone, alike on any console.
#include "runtime_copy/copy_texts.h"

using checker_pieces::ascii;

const CopyTexts english_copy_texts = {
    .unknown_protocol = ascii("Unknown protocol: "),
    .protocols = ascii("The protocols: "),
    .no_folder = ascii("No such folder: "),
    .not_carried = ascii("Not written by this program, so left as it is: "),
    .cannot_remove = ascii("Cannot remove file "),
};
