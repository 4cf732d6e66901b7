#pragma once

#include <set>
#include <string>
#include <vector>

// What a person can see of the program and what it hands to the shell, worked out from the
// windows' design tables and handler tables alone, and where their picture buttons lie.
// Plain C++ that shares no code with the windows, so that a test can hold the two against
// each other.
namespace programmodel {

enum class Window { Main, Question };

enum class Input { Click, CloseFromFrame, Keys };

struct Event
{
    Input input;
    Window window = Window::Main; // the window clicked or closed
    int x = 0;                    // a click's point in the window's client area, in pixels
    int y = 0;
    std::string keys; // typed into whatever has the keyboard focus, see keyNames()
};

// Special keys travel inside Event::keys as these control characters.
namespace key {
constexpr char backspace = '\b';
constexpr char tab = '\t';
constexpr char enter = '\r';
constexpr char del = '\x7f';
constexpr char selectAll = '\x01'; // Ctrl+A
constexpr char paste = '\x16';     // Ctrl+V
constexpr char undo = '\x1a';      // Ctrl+Z
} // namespace key

struct State
{
    std::multiset<std::string> loaded;  // window names
    std::multiset<std::string> shown;   // loaded windows on screen
    std::string facingWord;             // while main is loaded
    std::multiset<std::string> facingPictures; // the visible ones, while main is loaded
    std::string questionText;           // while question is loaded
    std::string counter;                // while question is loaded
    std::vector<std::string> shellCalls; // "verb address show-command", in order
    bool ended = false;
};

struct Rect
{
    int left, top, width, height;
    bool contains(int x, int y) const
    {
        return x >= left && x < left + width && y >= top && y < top + height;
    }
};

struct Button
{
    const char *control;
    const char *role;
    Rect rect;
};

const char *windowName(Window window);
int clientWidth(Window window);
int clientHeight(Window window);
const std::vector<Button> &buttons(Window window);
const Button &button(Window window, const char *control);
// The picture button frontmost at a point of the client area, or null where a click does nothing.
const Button *buttonAt(Window window, int x, int y);

State started();
bool onScreen(const State &state, Window window);
void apply(State &state, const Event &event);

std::string describe(const Event &event);

// Every observable part of a state as "what: value", in a fixed order; parts that belong to a
// window that is not loaded are left out.
std::vector<std::pair<std::string, std::string>> observables(const State &state);

} // namespace programmodel
