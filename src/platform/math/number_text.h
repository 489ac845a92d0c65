// Numbers as the player reads them, whatever the locale.
#pragma once

#include <string>

namespace fb {

/// The shortest text that reads back as the same number: "12", "1.5".
std::string NumberText(float value);
std::string NumberText(int value);

/// A fixed number of decimals, halves rounded away from zero: 12.5 with none is "13".
std::string FixedText(double value, int decimals);

}  // namespace fb
