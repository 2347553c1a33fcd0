#pragma once

class Program;

/// The invisible start-up object: it builds the main window hidden and opens the first window the user sees.
class StartForm final
{
public:
    explicit StartForm(Program& program)
        : m_program(program)
    { }

    /// The start-up sequence, run once per launch.
    void Form_Load();

private:
    Program& m_program;
};
