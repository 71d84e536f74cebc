#pragma once

#include <string>
#include <string_view>

#include "analysis/heat_classes.h"

namespace vextora {

// How the front ends show the draw history's figures, so that the window and
// the command line round alike. Counts and gaps are whole numbers as they are;
// an expected count is ExpectedText (evidence_text.h).

// A mean gap: two decimals ("0.67", "9999.00").
std::string MeanGapText(double meanGap);
// How far a value is past its mean gap: two decimals ("1.50").
std::string DueText(double due);
// "hot", "warm" or "cold", as JSON and CSV name a class.
std::string_view HeatName(Heat heat);

}  // namespace vextora
