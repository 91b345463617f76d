/*
 * Maps a node's kind to a new widget of the class that handles it. Related kinds share a class,
 * which tells them apart later by the applied node, because the kind is not passed to the
 * constructor.
 */
#include "ui/qt/box_widget.hpp"
#include "ui/qt/choice_widgets.hpp"
#include "ui/qt/input_widgets.hpp"
#include "ui/qt/lazy_column_widget.hpp"
#include "ui/qt/leaf_widgets.hpp"
#include "ui/qt/reconciler.hpp"
#include "ui/qt/scrollable_widget.hpp"
#include "ui/qt/terminal_widget.hpp"
#include "ui/qt/text_widget.hpp"
#include "ui/qt/tooltip_widget.hpp"

namespace varnolith::ui::qt {

NodeWidget* create_widget(Surface& surface, QWidget* parent, Kind kind) {
    // There is no default case, so a compiler that warns about unhandled enumerators can point out
    // a kind added without a widget.
    switch (kind) {
        case Kind::Column:
        case Kind::Row:
        case Kind::WrappingRow:
        case Kind::Container:
        case Kind::Stack:
        case Kind::Button:
        case Kind::MouseArea:
            return new BoxWidget(surface, parent);
        case Kind::Text:
        case Kind::RichText:
            return new TextWidget(surface, parent);
        // InputWidget treats a kind other than TextInput as an editor, so another kind routed here
        // would have its props read as TextEditorProps.
        case Kind::TextInput:
        case Kind::TextEditor:
            return new InputWidget(surface, parent);
        // Likewise, toggle_parts reads a kind that is neither PickList nor Checkbox as a toggler.
        case Kind::PickList:
        case Kind::Checkbox:
        case Kind::Toggler:
            return new ChoiceWidget(surface, parent);
        case Kind::Scrollable:
            return new ScrollableWidget(surface, parent);
        case Kind::Tooltip:
            return new TooltipWidget(surface, parent);
        case Kind::Responsive:
            return new ResponsiveWidget(surface, parent);
        case Kind::LazyColumn:
            return new LazyColumnWidget(surface, parent);
        case Kind::Svg:
        case Kind::Image:
            return new PictureWidget(surface, parent);
        case Kind::Canvas:
            return new CanvasWidget(surface, parent);
        case Kind::Rule:
            return new RuleWidget(surface, parent);
        case Kind::Space:
            return new SpaceWidget(surface, parent);
        case Kind::Terminal:
            return new TerminalWidget(surface, parent);
    }
    // A value outside the cases still gets a widget, so callers don't receive null.
    return new SpaceWidget(surface, parent);
}

}  // namespace varnolith::ui::qt
