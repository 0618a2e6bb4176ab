#pragma once

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include <fmt/core.h>

#include "engine/core/fields.hpp"
#include "framework/tables/table_item.hpp"
#include "framework/tables/table_parser.hpp"

namespace game {

/// What is wrong with a table, one line of the log to each fault.
using TableFaults = std::vector<std::string>;

/// The bound of every table whose rows do not say a tighter one. The largest table that ships with the game, of its
/// texts, has 116 rows; a thousand rows of any kind keeps the game within its memory and every window quick to open.
inline constexpr size_t kMostRowsOfAnyTable = 1000;

/// What the game needs of a table beyond cells that convert: the columns that must be there, the values that make
/// sense, and the ids that must name rows of other tables. A row class says it once, in
/// `static void Needs(TableNeeds<Row>&)` beside its `Fields`, and `Table` holds every text to it before using its rows.
/// A column that no need names may be missing, and its cells keep their defaults. A row may lack the cells of its last
/// columns, as an editor trims a row's empty cells, but not a cell of a column that must be there (`Required`): a row
/// cut short of its lock type or its price would pass for a free one.
template <class T>
class TableNeeds {
public:
    using Declare = void (*)(TableNeeds&);

    explicit TableNeeds(Declare declare) {
        m_probe.Fields(m_fields);
        declare(*this);
        if (m_mostRows == SIZE_MAX) AtMostRows(kMostRowsOfAnyTable);
    }
    TableNeeds(const TableNeeds&) = delete;
    TableNeeds& operator=(const TableNeeds&) = delete;

    /// The column must be there, and every row's key a positive id that no other row has.
    TableNeeds& Key(int T::*member) {
        const std::string column = Required(member);
        return Rule([column, member](const Rows<T>& rows, TableFaults& faults) {
            std::set<int> seen;
            for (size_t index = 0; index < rows.size(); ++index) {
                const int key = (*rows[index]).*member;
                if (key <= 0) faults.push_back(fmt::format("row {} has no valid {}", index + 1, column));
                if (!seen.insert(key).second)
                    faults.push_back(fmt::format("row {} repeats the {} {}", index + 1, column, key));
            }
        });
    }

    /// The column must be there, and a cell of it in every row: without it the row would silently take the default.
    std::string Required(int T::*member) { return Require(ColumnOf(member)); }
    std::string Required(float T::*member) { return Require(ColumnOf(member)); }
    std::string Required(std::string T::*member) { return Require(ColumnOf(member)); }

    /// Bounds that the value must lie within, both included.
    TableNeeds& Within(int T::*member, int lowest, int highest) {
        return EachRow(
            member, [=](int value) { return value >= lowest && value <= highest; },
            fmt::format("is not within {} and {}", lowest, highest));
    }

    TableNeeds& Within(float T::*member, float lowest, float highest) {
        return EachRow(
            member, [=](float value) { return value >= lowest && value <= highest; },
            fmt::format("is not within {} and {}", lowest, highest));
    }

    /// Above 0 and at most `highest`.
    TableNeeds& Positive(float T::*member, float highest) {
        return EachRow(
            member, [=](float value) { return value > 0 && value <= highest; },
            fmt::format("is not above 0 and at most {}", highest));
    }

    TableNeeds& OneOf(int T::*member, std::initializer_list<int> values) {
        const std::set<int> allowed(values);
        return EachRow(
            member, [allowed](int value) { return allowed.contains(value); }, "is no value it may take");
    }

    /// At most `longest` bytes, and with `filled`, not empty either.
    TableNeeds& Text(std::string T::*member, size_t longest, bool filled = false) {
        return EachRow(
            member, [=](const std::string& text) { return text.size() <= longest && (!filled || !text.empty()); },
            filled ? fmt::format("is empty or longer than {}", longest) : fmt::format("is longer than {}", longest));
    }

    /// No two rows share the text.
    TableNeeds& Unique(std::string T::*member) {
        const std::string column = ColumnOf(member);
        return Rule([column, member](const Rows<T>& rows, TableFaults& faults) {
            std::set<std::string> seen;
            for (size_t index = 0; index < rows.size(); ++index) {
                if (!seen.insert((*rows[index]).*member).second)
                    faults.push_back(
                        fmt::format("row {} repeats the {} \"{}\"", index + 1, column, (*rows[index]).*member));
            }
        });
    }

    /// Each of these texts in some row: a table without one of them would leave its reader to a default. A table that
    /// stands in for this one under another name, a channel's variant, may hold only what it changes: its reader takes
    /// the rest from the table it stands in for.
    TableNeeds& Holds(std::string T::*member, std::vector<std::string> texts) {
        const std::string column = ColumnOf(member);
        m_wholeRules.push_back([column, member, texts](const Rows<T>& rows, TableFaults& faults) {
            for (const std::string& text : texts) {
                if (std::ranges::none_of(rows, [&](const auto& row) { return (*row).*member == text; }))
                    faults.push_back(fmt::format("no row has the {} \"{}\"", column, text));
            }
        });
        return *this;
    }

    /// Each row's value above the one of the row before.
    TableNeeds& Ascending(int T::*member) {
        const std::string column = ColumnOf(member);
        return Rule([column, member](const Rows<T>& rows, TableFaults& faults) {
            for (size_t index = 1; index < rows.size(); ++index) {
                if ((*rows[index]).*member <= (*rows[index - 1]).*member)
                    faults.push_back(fmt::format("row {}: {} is not above the row before", index + 1, column));
            }
        });
    }

    /// The id of a row of another table. 0 stands for none where `noneAllowed`.
    TableNeeds& Names(int T::*member, std::function<bool(int)> exists, std::string_view what,
                      bool noneAllowed = false) {
        return EachRow(
            member, [=](int id) { return (noneAllowed && id == 0) || exists(id); }, fmt::format("names no {}", what));
    }

    /// No more rows than that, in place of `kMostRowsOfAnyTable`. A table read by name is
    /// refused by its count of lines, before any row is made.
    TableNeeds& AtMostRows(size_t most) {
        m_mostRows = std::min(m_mostRows, most);
        return Rule([most](const Rows<T>& rows, TableFaults& faults) {
            if (rows.size() > most) faults.push_back(fmt::format("it has {} rows, more than {}", rows.size(), most));
        });
    }

    size_t MostRows() const { return m_mostRows; }

    /// Rows may be added or changed, but none of those that ship with the game left out: the tables and charts that
    /// ship with it name them by their keys, and would be refused, or fail every level, without them.
    TableNeeds& KeepsShippedRows() {
        m_keepsShippedRows = true;
        return *this;
    }

    bool KeepsShippedRows() const { return m_keepsShippedRows; }

    /// The rows of `shipped` whose keys `rows` lack.
    void CheckKept(const Rows<T>& rows, const Rows<T>& shipped, TableFaults& faults) const {
        std::set<int> keys;
        for (const auto& row : rows) keys.insert(row->Key());
        for (const auto& row : shipped) {
            if (!keys.contains(row->Key()))
                faults.push_back(
                    fmt::format("it leaves out the row {} of the table that ships with the game", row->Key()));
        }
    }

    /// Whatever else a row must hold, given its position from 0: the fault in words, or nothing.
    TableNeeds& Row(std::function<std::optional<std::string>(const T& row, size_t index)> rule) {
        return Rule([rule](const Rows<T>& rows, TableFaults& faults) {
            for (size_t index = 0; index < rows.size(); ++index) {
                if (auto fault = rule(*rows[index], index))
                    faults.push_back(fmt::format("row {} {}", index + 1, *fault));
            }
        });
    }

    /// The faults of these rows, read from a text of that layout; `standsIn` for a table read under another name.
    TableFaults Check(const Rows<T>& rows, const TableParser::Layout& layout, bool standsIn = false) const {
        TableFaults faults;
        const std::vector<std::string>& names = layout.names;
        for (const std::string& column : m_required) {
            if (std::ranges::find(names, column) == names.end()) faults.push_back("it has no column " + column);
        }
        if (!faults.empty()) return faults;
        for (const auto& [line, cells] : layout.shortRows) {
            for (const std::string& column : m_required) {
                if (static_cast<size_t>(std::ranges::find(names, column) - names.begin()) >= cells)
                    faults.push_back(fmt::format("line {} has no cell for {}", line, column));
            }
        }
        for (const auto& rule : m_rules) rule(rows, faults);
        if (!standsIn) {
            for (const auto& rule : m_wholeRules) rule(rows, faults);
        }
        return faults;
    }

private:
    using WholeRule = std::function<void(const Rows<T>&, TableFaults&)>;

    TableNeeds& Rule(WholeRule rule) {
        m_rules.push_back(std::move(rule));
        return *this;
    }

    template <class M>
    TableNeeds& EachRow(M T::*member, std::type_identity_t<std::function<bool(const M&)>> holds, std::string fault) {
        const std::string column = ColumnOf(member);
        return Rule([=](const Rows<T>& rows, TableFaults& faults) {
            for (size_t index = 0; index < rows.size(); ++index) {
                const M& value = (*rows[index]).*member;
                if (!holds(value)) faults.push_back(fmt::format("row {}: {} {}", index + 1, column, fault));
            }
        });
    }

    std::string Require(std::string column) {
        if (std::ranges::find(m_required, column) == m_required.end()) m_required.push_back(column);
        return column;
    }

    /// The name under which the row class lists the member.
    template <class M>
    std::string ColumnOf(M T::*member) const {
        for (const Field& field : m_fields.All()) {
            if (field.As<M>() == &(m_probe.*member)) return std::string(field.Name());
        }
        throw std::logic_error("a table's needs name a member that its row does not list");
    }

    T m_probe;
    FieldList m_fields;
    std::vector<std::string> m_required;
    std::vector<WholeRule> m_rules;
    /// Those that a table standing in for this one need not hold.
    std::vector<WholeRule> m_wholeRules;
    bool m_keepsShippedRows = false;
    size_t m_mostRows = SIZE_MAX;
};

}  // namespace game
