/*
 * Flattens the lanes, the chains and the outside items into one list of pieces, each a height
 * worked out up front and a function that builds the row later. Both entry points fill a `Pieces`
 * through `all`, which calls back into `horizontal_run` or `vertical_run` for each unfolded run,
 * and then give the list away with `column`. The builders run after these functions have returned,
 * so they hold the shared inputs and point into its lanes. A piece's height is computed apart from
 * its content, so a change to one usually needs a change to the other.
 */
#include "views/flows/flow_layouts.hpp"

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>
#include <vector>

#include "app/message/channels.hpp"
#include "app/message/view_filters.hpp"
#include "ui/theme/button_styles.hpp"
#include "views/components/text_sizes.hpp"
#include "views/flows/flow_connectors.hpp"

namespace varnolith {
namespace {

using E = ui::Element<Message>;
using Inputs = std::shared_ptr<const FlowLaneInputs>;

constexpr ui::Color arrow_grey{0.5f, 0.5f, 0.5f, 1};
constexpr ui::Color title_grey{0.6f, 0.6f, 0.6f, 1};
constexpr ui::Color name_blue{0.5f, 0.6f, 0.7f, 1};
constexpr float card_gap = 232;  // a card and the arrow after it
constexpr float side_padding = 16;

// One row of the lazy column: its height, known without layout, and how to build it.
struct Piece {
    // Must match what `build` draws: the lazy column is told this number and nothing here measures
    // the built row.
    float height = 0;
    std::function<E()> build;
};

// A lane or an implicit chain: its cards and what the drop targets put in the flow-id place.
struct Run {
    // Points into the shared inputs' `lanes`, so a builder that keeps a `Run` must also keep the
    // inputs pointer.
    const std::vector<WorkItem>* items;
    // The flow id for a lane, the first item's id for a chain; the same string is the key looked
    // up in `collapsed`.
    std::string place;
    bool lane;  // lanes end in an "End" area, chains do not
};

E sized(std::string text, std::uint16_t base, TextSize size, ui::Color colour) {
    return ui::text(std::move(text)).size(text_size_scale(base, size)).color(colour);
}

E fold_arrow(bool collapsed, TextSize size) {
    return sized(collapsed ? "▶" : "▼", 12, size, arrow_grey);
}

E count_text(std::size_t n, TextSize size) {
    return sized(std::to_string(n) + " items", 12, size, arrow_grey);
}

ui::Button<Message> header_button(std::vector<E> parts, Message press) {
    return ui::button<Message>(ui::row<Message>(std::move(parts)).spacing(8).align_y(ui::Center))
        .padding(ui::Padding(6, 8))
        .style(ui::theme::lane_header_button_style)
        .on_press(std::move(press));
}

// The 12 is the header button's vertical padding, 6 above and 6 below, and 14 is the largest base
// text size in a header. Where that scales to 14, 14 * 1.3 = 18.2 rounds up to 19 and the header
// is 31 high.
float header_height(TextSize size) { return 12 + std::ceil(text_size_scale(14, size) * 1.3f); }

// The fold toggle covers just the arrow, id and name, so that "Edit" can be a button of its own
// beside it; the count at the far right is plain text.
E lane_header(const Flow& flow, std::size_t count, bool collapsed, TextSize size) {
    E toggle = header_button(
        {fold_arrow(collapsed, size), sized("[" + flow.id + "]", 12, size, title_grey),
         sized(flow.name, 14, size, name_blue)},
        msg::ToggleFlowCollapsed{flow.id});
    E edit = ui::button<Message>(ui::text("Edit").size(text_size_scale(12, size)))
                 .padding(ui::Padding(4, 8))
                 .style(ui::theme::lane_button_style)
                 .on_press(msg::OpenFlowEditor{flow.id});
    return ui::row<Message>({std::move(toggle), std::move(edit), ui::horizontal_space(),
                             count_text(count, size)})
        .spacing(8)
        .align_y(ui::Center);
}

// Here the whole row is one button, count included: there is no second button to leave room for,
// so it fills the width.
E out_of_flow_header(std::size_t count, bool collapsed, TextSize size) {
    return header_button({fold_arrow(collapsed, size), sized("Out of Flow", 14, size, title_grey),
                          ui::horizontal_space(), count_text(count, size)},
                         msg::ToggleOutOfFlowCollapsed{})
        .width(ui::Fill);
}

// Collects the rows from top to bottom; the order of `add` calls is the order on the page.
class Pieces {
public:
    // A chain's header from its title, length, fold state and first item's id.
    using ChainHeader = E (*)(const std::string&, std::size_t, bool, const std::string&, TextSize);

    // `header_inset`: the space left and right of a lane's header row.
    Pieces(Inputs inputs, ChainHeader chain_header, float header_inset)
        : in_(std::move(inputs)),
          size_(in_->cards.text_size),
          chain_header_(chain_header),
          header_inset_(header_inset) {}

    void add(float height, std::function<E()> build) {
        pieces_.push_back({height, std::move(build)});
    }
    void space(float height) {
        add(height, [height] { return E(ui::space(ui::Fill, ui::Fixed(height))); });
    }
    // Lanes, then chains titled "Flow 1", "Flow 2", ..., then the outside items.
    template <class LaneRows, class OutsideCards>
    void all(LaneRows&& lane_rows, OutsideCards&& outside_cards, float after_run,
             bool centred_remove_zone) {
        const FlowLanes& lanes = in_->lanes;
        for (const FlowLane& lane : lanes.lanes) {
            const bool collapsed = in_->collapsed.contains(lane.flow.id);
            // `lane` refers to the element inside the shared inputs, not to a loop copy, so the
            // captured reference stays valid for as long as `in` is held.
            add(header_height(size_), [in = in_, &lane, collapsed, inset = header_inset_] {
                return E(ui::container<Message>(lane_header(lane.flow, lane.items.size(), collapsed,
                                                            in->cards.text_size))
                             .width(ui::Fill)
                             .padding(ui::Padding(0, inset)));
            });
            // A folded lane still gets its header and the gap after it, but none of its drop
            // zones, so nothing can be dropped into it until it is unfolded.
            if (!collapsed) lane_rows(Run{&lane.items, lane.flow.id, true});
            space(after_run);
        }
        for (std::size_t k = 0; k < lanes.chains.size(); ++k) {
            const auto& chain = lanes.chains[k];
            // A chain has no flow id, so its fold state hangs on its first item. `front` is valid
            // because no chain is empty. If another item becomes the first, the chain is looked up
            // under that item's id instead.
            const std::string& first = work_item_id(chain.front());
            const bool collapsed = in_->collapsed.contains(first);
            add(header_height(size_), [in = in_, header = chain_header_, k, &chain, collapsed] {
                return header("Flow " + std::to_string(k + 1), chain.size(), collapsed,
                              work_item_id(chain.front()), in->cards.text_size);
            });
            if (!collapsed) lane_rows(Run{&chain, first, false});
            space(after_run);
        }
        outside(std::forward<OutsideCards>(outside_cards), centred_remove_zone);
    }

    // Callable on an rvalue only, because it moves the pieces out and leaves this object spent.
    // The height and build callbacks share one immutable vector, which lives as long as either of
    // them does.
    ui::Element<Message> column() && {
        auto shared = std::make_shared<const std::vector<Piece>>(std::move(pieces_));
        return ui::lazy_column<Message>(
                   shared->size(), [shared](std::size_t i) { return (*shared)[i].height; },
                   [shared](std::size_t i) { return (*shared)[i].build(); })
            .padding(side_padding);
    }

    const Inputs& inputs() const { return in_; }
    TextSize size() const { return size_; }

private:
    template <class OutsideCards>
    void outside(OutsideCards&& cards, bool centred) {
        const auto& out = in_->lanes.out_of_flow;
        // During a drag the section appears even with no items in it, so that there is a place to
        // drop a card to take it out of its flow.
        if (!in_->drag && out.empty()) return;
        add(1, [] { return E(ui::horizontal_rule(1)); });
        space(8);
        add(header_height(size_), [in = in_] {
            return out_of_flow_header(in->lanes.out_of_flow.size(), in->out_of_flow_collapsed,
                                      in->cards.text_size);
        });
        // Folding hides the remove zone along with the cards, also during a drag.
        if (in_->out_of_flow_collapsed) return;
        space(8);
        // Added whether or not a drag is on, so the zone's height is already reserved and the
        // cards below it do not shift when a drag starts.
        add(drop_zone_height(size_), [in = in_, centred] {
            E zone = remove_from_flow_zone(in->drag, in->cards.text_size);
            if (centred)
                return E(ui::container<Message>(std::move(zone)).width(ui::Fill).center_x());
            return E(ui::row<Message>({std::move(zone), ui::horizontal_space()}));
        });
        space(8);
        cards();
    }

    Inputs in_;
    TextSize size_;
    ChainHeader chain_header_;
    float header_inset_;
    std::vector<Piece> pieces_;
};

// ---- horizontal ----

// Where each row of a run's cards begins: at most `per_row` cards a row, fewer in the first row
// and in the last when the "Start" area or the "End" area with its arrow would not fit beside
// them. Rows are counted with the drag-time arrows, so they stay put when a drag starts.
std::vector<std::size_t> run_row_starts(std::size_t n, std::size_t per_row, float width, bool lane,
                                        TextSize size) {
    const float room = width - 2 * side_padding;
    // Gaps are measured with the connector shown while dragging, even when plain arrows are drawn.
    const float connector = arrow_right_connector_width(size);
    auto row_width = [&](std::size_t first, std::size_t k) {
        float w = float(k) * flow_card_width + float(k - 1) * connector;
        if (first == 0) w += insert_zone_width(size) + arrow_right_width(size);
        // Tested for each `k` tried: once a card is taken off a last row, the row no longer
        // reaches `n`, the "End" area stops counting against it, and the card left over begins a
        // further row. A chain has a trailing connector in place of the "End" area.
        if (first + k == n)
            w += lane ? arrow_right_width(size) + append_zone_width(size) : connector;
        return w;
    };
    std::vector<std::size_t> starts;
    for (std::size_t first = 0; first < n;) {
        std::size_t k = std::min(per_row, n - first);
        while (k > 1 && row_width(first, k) > room) --k;
        starts.push_back(first);
        first += k;
    }
    return starts;
}

// Children of the card rows of a lane or chain, row by row, with what stands between rows.
void horizontal_run(Pieces& p, const Run& run, std::size_t per_row, float width) {
    // A reference here, but the builders below capture `in` by value, which copies the shared
    // pointer and keeps the inputs alive.
    const Inputs& in = p.inputs();
    const TextSize size = p.size();
    const std::size_t n = run.items->size();
    // Cards and drop areas stand side by side in a row, so the taller of the two sets its height.
    const float row_height = std::max(flow_card_height, drop_zone_height(size));
    // An empty lane still offers its "Start" and "End" areas, joined by an arrow. The "End" area
    // gets no item id because there is no last item to follow.
    if (n == 0) {
        p.add(drop_zone_height(size), [in, place = run.place] {
            const TextSize s = in->cards.text_size;
            return E(ui::row<Message>({flow_insert_zone(place, in->drag, s), arrow_right_icon(s),
                                       flow_append_zone(std::nullopt, place, in->drag, s)})
                         .align_y(ui::Center));
        });
        return;
    }
    const std::vector<std::size_t> starts = run_row_starts(n, per_row, width, run.lane, size);
    const std::size_t rows = starts.size();
    for (std::size_t r = 0; r < rows; ++r) {
        const std::size_t first = starts[r];
        // Each row runs up to the next row's start and the last one up to `n`: starts 0, 3, 7 with
        // 10 cards give [0, 3), [3, 7) and [7, 10).
        const std::size_t end = r + 1 < rows ? starts[r + 1] : n;
        p.add(row_height, [in, run, first, end, n] {
            const TextSize s = in->cards.text_size;
            const auto& items = *run.items;
            std::vector<E> children;
            if (first == 0) {
                children.push_back(flow_insert_zone(run.place, in->drag, s));
                children.push_back(arrow_right_icon(s));
            }
            for (std::size_t j = first; j < end; ++j) {
                children.push_back(flow_card_horizontal(items[j], j, in->cards));
                const std::string& id = work_item_id(items[j]);
                // Chooses what follows a card. A lane's last card gets the "End" area; a card with
                // a neighbour in the same row gets a connector or an arrow. A row's last card gets
                // nothing if the run goes on below, since the wrap piece between the rows draws
                // that link.
                if (j + 1 == n && run.lane) {
                    children.push_back(arrow_right_icon(s));
                    children.push_back(flow_append_zone(id, run.place, in->drag, s));
                } else if (j + 1 == n || j + 1 < end) {
                    if (in->drag)
                        children.push_back(arrow_right_connector(id, run.place, in->drag, s));
                    else if (j + 1 < n)
                        children.push_back(arrow_right_icon(s));
                }
            }
            return E(ui::row<Message>(std::move(children)).align_y(ui::Center));
        });
        if (r + 1 == rows) continue;
        const bool dragging = in->drag.has_value();
        // The link between two rows belongs to the last card of the upper row: after [0, 3) that
        // is card 2, and a drop there names that card's id. `dragging` is read once so that the
        // height and the content chosen in the builder agree.
        p.add(wrap_arrow_height(dragging, size), [in, run, last = end - 1, dragging] {
            const TextSize s = in->cards.text_size;
            if (!dragging) return wrap_arrow_icon(s);
            return wrap_arrow_connector(work_item_id((*run.items)[last]), run.place, in->drag, s);
        });
    }
}

// Folding sends the first item's id, the key `all` looks up. The side padding is set here because
// `all` insets lane headers but not chain headers.
E horizontal_chain_header(const std::string& title, std::size_t count, bool collapsed,
                          const std::string& first, TextSize size) {
    E toggle = header_button({fold_arrow(collapsed, size), sized(title, 14, size, title_grey)},
                             msg::ToggleFlowCollapsed{first});
    return ui::container<Message>(ui::row<Message>({std::move(toggle), ui::horizontal_space(),
                                                    count_text(count, size)})
                                      .spacing(8)
                                      .align_y(ui::Center))
        .width(ui::Fill)
        .padding(ui::Padding(0, 8));
}

// ---- vertical ----

E centred(E content) {
    return ui::container<Message>(std::move(content)).width(ui::Fill).center_x();
}

// Gives each zone, arrow and card a piece of its own, so a long run can be built in parts. While
// dragging, connectors replace the arrows between cards and are 8 taller, so the column grows.
void vertical_run(Pieces& p, const Run& run) {
    const Inputs& in = p.inputs();
    const TextSize size = p.size();
    const float zone = drop_zone_height(size);
    const float arrow = straight_arrow_length(size) + 16;
    const float connector = straight_arrow_length(size) + 24;
    auto arrow_piece = [&] {
        p.add(arrow, [in] { return centred(arrow_down_icon(in->cards.text_size)); });
    };
    p.add(zone, [in, place = run.place] {
        return centred(flow_insert_zone(place, in->drag, in->cards.text_size));
    });
    arrow_piece();
    const std::size_t n = run.items->size();
    if (n == 0) {
        p.add(zone, [in, place = run.place] {
            return centred(flow_append_zone(std::nullopt, place, in->drag, in->cards.text_size));
        });
        return;
    }
    for (std::size_t j = 0; j < n; ++j) {
        p.add(flow_card_vertical_height,
              [in, items = run.items, j] { return flow_card_vertical((*items)[j], j, in->cards); });
        const std::string& id = work_item_id((*run.items)[j]);
        // After the last card a lane gets an arrow and its "End" area, while a chain gets a
        // connector during a drag and nothing otherwise. A chain of three cards thus has three
        // connectors while dragging and two arrows between its cards at rest.
        if (j + 1 == n && run.lane) {
            arrow_piece();
            p.add(zone, [in, id, place = run.place] {
                return centred(flow_append_zone(id, place, in->drag, in->cards.text_size));
            });
        } else if (in->drag) {
            p.add(connector, [in, id, place = run.place] {
                return centred(arrow_down_connector(id, place, in->drag, in->cards.text_size));
            });
        } else if (j + 1 < n) {
            arrow_piece();
        }
    }
}

E vertical_chain_header(const std::string& title, std::size_t count, bool collapsed,
                        const std::string& first, TextSize size) {
    return header_button({fold_arrow(collapsed, size), sized(title, 14, size, title_grey),
                          ui::horizontal_space(), count_text(count, size)},
                         msg::ToggleFlowCollapsed{first})
        .width(ui::Fill);
}

}  // namespace

// A width of 960 leaves 928, exactly 4 cards; 200 leaves 168, which floors to 0 and becomes 1. The
// comparison comes before the cast because a width below 32 gives a negative number, which must
// not reach an unsigned type.
std::size_t flow_cards_per_row(float width) {
    const float fits = std::floor((width - 2 * side_padding) / card_gap);
    return fits < 1 ? 1 : static_cast<std::size_t>(fits);
}

ui::Element<Message> flow_lanes_horizontal(std::shared_ptr<const FlowLaneInputs> inputs,
                                           float width) {
    const std::size_t per_row = flow_cards_per_row(width);
    Pieces p(std::move(inputs), horizontal_chain_header, 8);
    // Capturing `p` by reference is fine here because `all` calls this before returning; the row
    // builders inside outlive `p` and so take their own copy of the inputs pointer.
    auto outside_cards = [&] {
        const auto& out = p.inputs()->lanes.out_of_flow;
        // With no zones or connectors to fit, rows are plain slices: 10 items at 4 a row give 0 to
        // 3, 4 to 7, and 8 and 9.
        for (std::size_t first = 0; first < out.size(); first += per_row) {
            const std::size_t end = std::min(first + per_row, out.size());
            p.add(flow_card_height, [in = p.inputs(), first, end] {
                std::vector<E> cards;
                for (std::size_t j = first; j < end; ++j) {
                    if (j > first) cards.push_back(ui::space(ui::Fixed(16), ui::Shrink));
                    cards.push_back(flow_card_horizontal(in->lanes.out_of_flow[j], j, in->cards));
                }
                return E(ui::row<Message>(std::move(cards)).align_y(ui::Center));
            });
        }
    };
    p.all([&](const Run& run) { horizontal_run(p, run, per_row, width); }, outside_cards, 12,
          false);
    return std::move(p).column();
}

ui::Element<Message> flow_lanes_vertical(std::shared_ptr<const FlowLaneInputs> inputs) {
    Pieces p(std::move(inputs), vertical_chain_header, 0);
    auto outside_cards = [&] {
        const auto& out = p.inputs()->lanes.out_of_flow;
        for (std::size_t j = 0; j < out.size(); ++j) {
            // The gap goes before each card but the first, so none trails the list.
            if (j > 0) p.space(8);
            p.add(flow_card_vertical_height, [in = p.inputs(), j] {
                return flow_card_vertical(in->lanes.out_of_flow[j], j, in->cards);
            });
        }
    };
    p.all([&](const Run& run) { vertical_run(p, run); }, outside_cards, 16, true);
    return std::move(p).column();
}

}  // namespace varnolith
