#pragma once

class Program;

/// Applies the restriction that keeps the user from leaving the locked program by system means.
void MyTask_Hide(Program& program);
/// Lifts it again.
void MyTask_Show(Program& program);
