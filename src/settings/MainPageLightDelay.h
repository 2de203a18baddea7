#pragma once

// The display light delay as the unit codes it in one byte d:
//   0        light never off, the page hides the delay controls
//   1        light never off, shown as 0 minutes
//   2..60    d - 1 minutes (1..59)
//   61..254  d - 60 hours (1..194)
// The page shows a number and a scale; these rules turn one into the other.

#include <QString>

#include <optional>

namespace settings::lightdelay {

enum class Scale { Minutes = 0, Hours = 1 };

// The numbers a user may enter under each scale.
struct Range {
    int minimum;
    int maximum;
};
Range rangeOf(Scale scale);

// What the page shows for a coded delay.
struct Shown {
    bool visible = true;
    Scale scale = Scale::Minutes;
    int number = 0;
};
Shown show(int coded);

// The code of a number under a scale, as typed: number + 1 under
// "Minutes", number + 60 under "Hours", also outside the scale's range
// (leaving the page names the range); 0 codes "never off". None for a
// negative number or a code above 255, which the setup cannot hold.
std::optional<int> code(Scale scale, int number);

// The message that refuses a number (blank: none) under a scale: 812 for
// minutes, 813 for hours, with the range's limits as its arguments; 0 when
// the number is valid.
struct Refusal {
    int messageId = 0;
    Range range{0, 0};
};
Refusal validate(Scale scale, std::optional<int> number);

// The coded delay in words, as the report prints it: "Never Off",
// "<n> Minutes" or "<n> Hours".
QString text(int coded);

} // namespace settings::lightdelay
