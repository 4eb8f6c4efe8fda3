// Handing the browser front end's address (which carries the run's secret)
// to the desktop's browser without showing it to other local users: an
// argument of xdg-open would stand in the process list for everyone to
// read. The address goes instead into a small page that forwards to it,
// in a new directory only the user can enter (0700), the page itself
// readable by the user only (0600); the browser is given the page's path.
#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace kv {

// Writes the forwarding page for `address` into a new private directory
// under `base`. Returns the page's path, or nothing when the directory or
// the page cannot be created (then nothing is left behind).
[[nodiscard]] std::optional<std::filesystem::path> Write_Opener_Page(const std::filesystem::path& base,
                                                                    const std::string& address);

// Removes the page and its private directory. Errors are ignored.
void Remove_Opener_Page(const std::filesystem::path& page);

}  // namespace kv
