#pragma once

namespace korvitan {

/// The letters a to z become A to Z; every other character is returned unchanged.
char UpCaseBase(char base);

} // namespace korvitan
