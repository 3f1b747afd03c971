// Thrown where the program would end (the test doubles' and the test windows' Quit_Game), so that whatever runs
// the game unwinds there.
#pragma once

struct ProgramEnded {};
