/*
 * Models the program as a State that apply() changes. A click is mapped to a picture button by its
 * pixel rectangle, and clickMain or clickQuestion then copies what that button's handler does to
 * the loaded and shown windows, the facing word, the question text, the counter and the shell
 * calls. Windows come and go only through load and unload, which reset their fields and set ended
 * once no window is shown. observables() turns a state into the lines a test compares against the
 * running program.
 */
#include "programmodel.h"

#include <map>
#include <stdexcept>

namespace programmodel {

namespace {

const char homePage[] = "http://www.tobrevik.com";

// Design rows in pixels (15 twips a pixel). Neither window has a control in front of a button.
const std::vector<Button> mainButtons = {
    {"Image3", "Face North", {0, 368, 158, 51}},
    {"Image2", "Face East", {160, 368, 158, 51}},
    {"Image4", "Face South", {320, 368, 158, 51}},
    {"Image5", "Face West", {0, 424, 158, 51}},
    {"Image7", "Give Question", {160, 424, 158, 51}},
    {"Image6", "Exit", {320, 424, 158, 51}},
};
// These rows are the window's twip design values divided by 15: 120, 2400, 3900, 540 give 8, 160,
// 260, 36.
const std::vector<Button> questionButtons = {
    {"Image3", "Give Another Question", {8, 160, 260, 36}},
    {"Image2", "Exit", {312, 152, 158, 51}},
};

const std::map<std::string, std::string> facingOfButton = {
    {"Image3", "north"}, {"Image2", "east"}, {"Image4", "south"}, {"Image5", "west"}};

// The text main's Give Question button writes; each facing word setFacing can receive has a row
// here.
const std::map<std::string, std::string> firstQuestions = {
    {"north", "If you are facing North, what direction is to your left?"},
    {"east", "If you are facing East, what direction is to your south?"},
    {"south", "If you are facing South, what direction is to your left?"},
    {"west", "If you are facing West, what direction is to your right?"},
};

// Keyed by counter and facing word.
const std::map<std::pair<std::string, std::string>, std::string> followUps = {
    {{"1", "north"}, "If you are facing North, what direction is to your right?"},
    {{"2", "north"}, "If you are facing North, what direction is to your South?"},
    {{"1", "south"}, "If you are facing South, what direction is to your right?"},
    {{"2", "south"}, "If you are facing South, what direction is to your South?"},
    {{"1", "east"}, "If you are facing East, what direction is to your right?"},
    {{"2", "east"}, "If you are facing East, what direction is to your South?"},
    {{"1", "west"}, "If you are facing West, what direction is to your right?"},
    {{"2", "west"}, "If you are facing West, what direction is to your South?"},
};

bool isLoaded(const State &state, Window window)
{
    return state.loaded.count(windowName(window)) > 0;
}

void setFacing(State &state, const std::string &facing)
{
    state.facingWord = facing;
    state.facingPictures = {facing};
}

// Main starts facing north; the question window starts with text and counter "0", as its
// constructor and Load set them.
void load(State &state, Window window)
{
    state.loaded.insert(windowName(window));
    if (window == Window::Main) {
        setFacing(state, "north");
    } else {
        state.questionText = "0";
        state.counter = "0";
    }
}

// Off the screen and out of the loaded windows; the program ends once nothing is left on screen.
void unload(State &state, Window window)
{
    if (!isLoaded(state, window))
        return;
    state.loaded.erase(windowName(window));
    state.shown.erase(windowName(window));
    // Unloading a hidden window can end the program too: if main was loaded hidden by a follow-up
    // and question is the only window shown, closing question leaves nothing shown.
    if (state.shown.empty())
        state.ended = true;
}

// A key the table lacks leaves the target unchanged, as the label keeps its text when no row
// matches; a counter of "3" while facing north writes nothing.
template <class Map, class Key>
void writeIfListed(std::string &target, const Map &table, const Key &key)
{
    const auto row = table.find(key);
    if (row != table.end())
        target = row->second;
}

void clickMain(State &state, const std::string &control)
{
    if (facingOfButton.count(control)) {
        setFacing(state, facingOfButton.at(control));
    } else if (control == "Image7") {
        // A question window that is already loaded is only shown, so its counter goes on from
        // where it was.
        if (!isLoaded(state, Window::Question))
            load(state, Window::Question);
        if (!onScreen(state, Window::Question))
            state.shown.insert("question");
        writeIfListed(state.questionText, firstQuestions, state.facingWord);
    } else if (control == "Image6") {
        unload(state, Window::Question);
        // The address goes to the shell after question is gone and before main is, with show
        // command 1.
        state.shellCalls.push_back(std::string("open ") + homePage + " 1");
        unload(state, Window::Main);
    }
}

void clickQuestion(State &state, const std::string &control)
{
    if (control == "Image3") {
        // The counter only ever holds decimal digits, so "0" becomes "1"; std::to_string gives the
        // same text the window writes with QString::number.
        state.counter = std::to_string(std::stoll(state.counter) + 1);
        // Reading the facing word loads main, hidden, after it was closed from its frame.
        if (!isLoaded(state, Window::Main))
            load(state, Window::Main);
        writeIfListed(state.questionText, followUps, std::make_pair(state.counter, state.facingWord));
    } else if (control == "Image2") {
        unload(state, Window::Question);
    }
}

// Multisets iterate in sorted order, so names come out alphabetically whatever the load order:
// {question, main} gives "main question".
std::string joined(const std::multiset<std::string> &names)
{
    std::string text;
    for (const std::string &name : names)
        text += (text.empty() ? "" : " ") + name;
    return text.empty() ? "(none)" : text;
}

// Control characters from key are shown by name, others as typed: "a" followed by backspace gives
// "a<Backspace>".
std::string keyNames(const std::string &keys)
{
    static const std::map<char, std::string> names = {
        {key::backspace, "<Backspace>"}, {key::tab, "<Tab>"},         {key::enter, "<Enter>"},
        {key::del, "<Delete>"},          {key::selectAll, "<Ctrl+A>"}, {key::paste, "<Ctrl+V>"},
        {key::undo, "<Ctrl+Z>"}};
    std::string text;
    for (char c : keys)
        text += names.count(c) ? names.at(c) : std::string(1, c);
    return text;
}

} // namespace

const char *windowName(Window window)
{
    return window == Window::Main ? "main" : "question";
}

// Client sizes are in pixels; question's 474 by 202 is its 7110 by 3030 twips divided by 15.
int clientWidth(Window window)
{
    return window == Window::Main ? 478 : 474;
}

int clientHeight(Window window)
{
    return window == Window::Main ? 475 : 202;
}

const std::vector<Button> &buttons(Window window)
{
    return window == Window::Main ? mainButtons : questionButtons;
}

const Button &button(Window window, const char *control)
{
    for (const Button &button : buttons(window)) {
        if (button.control == std::string(control))
            return button;
    }
    // A control with no picture button throws, so a test that names the wrong control fails at
    // once.
    throw std::invalid_argument(std::string("no picture button ") + control);
}

const Button *buttonAt(Window window, int x, int y)
{
    // Rectangles are half-open and do not overlap, so their order does not matter: x of 158 or 159
    // at y 368 falls between Image3 and Image2 and hits nothing.
    for (const Button &button : buttons(window)) {
        if (button.rect.contains(x, y))
            return &button;
    }
    return nullptr;
}

State started()
{
    State state;
    load(state, Window::Main);
    state.shown.insert("main");
    return state;
}

bool onScreen(const State &state, Window window)
{
    return state.shown.count(windowName(window)) > 0;
}

void apply(State &state, const Event &event)
{
    // Once ended, nothing changes. Clicks and closes on a window not on screen are dropped, while
    // keys carry no window and pass this check.
    if (state.ended || (event.input != Input::Keys && !onScreen(state, event.window)))
        return;
    switch (event.input) {
    case Input::Click:
        if (const Button *button = buttonAt(event.window, event.x, event.y)) {
            if (event.window == Window::Main)
                clickMain(state, button->control);
            else
                clickQuestion(state, button->control);
        }
        break;
    case Input::CloseFromFrame:
        unload(state, event.window);
        break;
    case Input::Keys:
        // The facing word lies out of sight and cannot be edited; no other control takes keys.
        break;
    }
}

std::string describe(const Event &event)
{
    const std::string window = windowName(event.window);
    switch (event.input) {
    case Input::Click: {
        const Button *button = buttonAt(event.window, event.x, event.y);
        // For example, a click on main at (79,393) gives: click main at (79,393) Image3 "Face
        // North".
        return "click " + window + " at (" + std::to_string(event.x) + "," + std::to_string(event.y)
               + ") " + (button ? std::string(button->control) + " \"" + button->role + "\"" : "(no button)");
    }
    case Input::CloseFromFrame:
        return "close " + window + " from its frame";
    case Input::Keys:
        return "type \"" + keyNames(event.keys) + "\"";
    }
    return {};
}

std::vector<std::pair<std::string, std::string>> observables(const State &state)
{
    std::vector<std::pair<std::string, std::string>> parts = {
        {"program ended", state.ended ? "yes" : "no"},
        {"loaded windows", joined(state.loaded)},
        {"windows on screen", joined(state.shown)},
    };
    if (isLoaded(state, Window::Main)) {
        parts.push_back({"facing word", '"' + state.facingWord + '"'});
        parts.push_back({"visible facing pictures", joined(state.facingPictures)});
    }
    if (isLoaded(state, Window::Question)) {
        parts.push_back({"question text", '"' + state.questionText + '"'});
        parts.push_back({"question counter", '"' + state.counter + '"'});
    }
    std::string calls;
    for (const std::string &call : state.shellCalls)
        calls += "[" + call + "]";
    // Each call is wrapped in brackets and the calls are run together, so two calls show as two
    // bracketed groups with nothing between them.
    parts.push_back({"shell calls", calls.empty() ? "(none)" : calls});
    return parts;
}

} // namespace programmodel
