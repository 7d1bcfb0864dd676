// The copy's Russian texts, the default: code page 866 bytes, written in
// UTF-8.
#include "runtime_copy/copy_texts.h"

const CopyTexts russian_copy_texts = {
    .unknown_protocol = cp866("Неизвестный протокол: "),
    .protocols = cp866("Протоколы: "),
    .no_folder = cp866("Нет такой папки: "),
    .not_carried = cp866("Файл записан не этой программой и оставлен как есть: "),
    .cannot_remove = cp866("Невозможно удалить файл "),
};
