#include "sequence/bases.h"

namespace korvitan {

char UpCaseBase(char base) {
    return base >= 'a' && base <= 'z' ? static_cast<char>(base - 'a' + 'A') : base;
}

} // namespace korvitan
