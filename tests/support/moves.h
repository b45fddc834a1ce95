// What solutions are made of.
#pragma once

#include "support/solution.h"

namespace sudsholm {

Check seen(const std::string& picture);
Check made(const std::string& picture);
Check is_hidden(const std::string& picture, int nth = 0);
Check is_marked(const std::string& picture, int opacity, int nth = 0);
// Its opacity is no longer full.
Check is_touched(const std::string& picture, int nth = 0);

Move watch(const char* name, Seconds lead_in, Check over);
Move tap(const char* name, Seconds lead_in, const std::string& picture, Check done);
// Has a go at the first of the numbers that is not done yet.
Move one_by_one(const char* name, Seconds lead_in, int first, int last, const std::function<void(Player&, int)>& act,
                const std::function<bool(const Player&, int)>& done);
// The last move of most solutions.
Move press_next_button(Seconds lead_in);

}  // namespace sudsholm
