/*
 * Clears the menu flags through a list of pointers, so the loop writes to the app's own fields.
 */
#include "app/state/header_menus.hpp"

#include "app/state/app.hpp"

namespace varnolith {

void close_header_menus(App& app) {
    for (bool* open : {&app.project_menu_open, &app.new_menu_open, &app.completion_menu_open,
                       &app.group_by_menu_open, &app.filter_menu_open, &app.sort_menu_open})
        *open = false;
}

}  // namespace varnolith
