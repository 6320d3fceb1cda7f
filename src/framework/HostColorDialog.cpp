/*
 * Asks the host for a colour in one process call, whose parameter buffer carries the question out
 * and the answer back.
 */
#include "framework/HostColorDialog.h"

#include "framework/ParameterList.h"
#include "framework/ServerGlobals.h"
#include "framework/TextUtilities.h"

#include <array>
#include <charconv>
#include <string>

namespace {

constexpr int32_t DialogBufferSize = 4048;

bool readDecimal(const std::string& text, int64_t& number)
{
    // The whole text must be a number: an empty text, trailing characters or an overflow fail.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size();
}

}  // namespace

bool ChooseColor(TColor& color)
{
    std::array<char, DialogBufferSize> parameters{};
    // Sent unsigned: the colour -1 goes out as 4294967295.
    CopyToBuffer("Dialog = Color | Color = " + std::to_string(static_cast<uint32_t>(color)), parameters.data(),
                 DialogBufferSize);
    RunProcess("CLient:RunCommonDialog", parameters.data(), DialogBufferSize, nullptr);
    parameters.back() = '\0';  // a host may fill the buffer to its end
    std::string result, chosen;
    int64_t number = 0;
    if (!GetParameter(parameters.data(), "Result", result) || UpperCaseASCII(result) != "TRUE" ||
        !GetParameter(parameters.data(), "Color", chosen) || !readDecimal(chosen, number))
        return false;
    // Keeps the low 32 bits, so the answers -1 and 4294967295 give the same colour.
    color = static_cast<TColor>(static_cast<uint32_t>(static_cast<uint64_t>(number)));
    return true;
}
