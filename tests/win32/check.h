#pragma once

#include <cstdio>
#include <string>

/// Each check prints one line, "ok NAME" or "FAILED NAME: detail", that scripts/test-windows counts.
class Checks final
{
public:
    bool expect(bool passed, const std::string& name, const std::string& detail = {})
    {
        if (passed) {
            std::printf("ok %s\n", name.c_str());
        } else {
            std::printf("FAILED %s: %s\n", name.c_str(), detail.c_str());
            ++m_failed;
        }
        std::fflush(stdout);
        return passed;
    }
    int exitCode() const { return m_failed == 0 ? 0 : 1; }

private:
    int m_failed = 0;
};

/// UTF-8 of a UTF-16 text, for the checks' lines and the printed values.
std::string utf8(const std::wstring& text);
