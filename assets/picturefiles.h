#pragma once

// File names of the drawn pictures, shared by the drawing tool that writes them at build time
// and the program that reads them from its resources.
namespace art::files {

inline constexpr const char *north = "north.bmp";
inline constexpr const char *east = "east.bmp";
inline constexpr const char *south = "south.bmp";
inline constexpr const char *west = "west.bmp";
inline constexpr const char *faceNorth = "face-north.bmp";
inline constexpr const char *faceEast = "face-east.bmp";
inline constexpr const char *faceSouth = "face-south.bmp";
inline constexpr const char *faceWest = "face-west.bmp";
inline constexpr const char *giveQuestion = "give-question.bmp";
inline constexpr const char *exit = "exit.bmp";
inline constexpr const char *giveAnotherQuestion = "give-another-question.bmp";
inline constexpr const char *questionBackground = "question-background.bmp";
inline constexpr const char *icon = "quellan.ico";
inline constexpr const char *iconPng = "quellan.png";

} // namespace art::files
