#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Splits one script line into words. Words are separated by blanks; a word in double quotes may
// hold blanks, with \" and \\ standing for a quote and a backslash. A `#` outside quotes starts a
// comment that runs to the end of the line. An unclosed quote is an error (the message is set).
std::optional<std::vector<std::string>> tokenizeLine(std::string_view line, std::string& error);
