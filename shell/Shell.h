#pragma once

// The program's start-up, login, main window and form dispatcher.
