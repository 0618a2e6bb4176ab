#pragma once

#include <string>
#include <utility>

#include "framework/numbers.hpp"
#include "framework/singleton.hpp"
#include "framework/tables/table_needs.hpp"
#include "framework/tables/table_parser.hpp"

namespace game {

/// What all tables have in common, whatever their rows.
class ITableManager {
public:
    virtual ~ITableManager() = default;

    /// Asked anew at every load: it can depend on the language and the A/B channel.
    virtual std::string TableName() const = 0;

    /// The name before the A/B channel's replacement, for a table that a channel may replace: the table that the
    /// channel names in its place stands in for the table of this name. Empty for a table that no channel replaces.
    virtual std::string NameBeforeChannel() const { return {}; }

protected:
    /// Answers `name` after noting the player's channel in the log, which assigns one if there is none yet.
    static std::string AfterLoggingChannel(std::string name);

    /// Asks for the name once more, so a table that notes the channel when it is named notes it again here.
    void LogEmpty() const;
    void LogDuplicate(const std::string& key) const;

    static void LogFaults(const std::string& name, const TableFaults& faults);
    static void LogStandInEmpty(const std::string& name, const std::string& replaced);
    static void LogOwnFaults(const std::string& name);
};

/// The rows of one table, in file order and by key.
template <class T>
class Table : public ITableManager {
public:
    /// Null for an unknown key. Of rows with the same key, the last.
    std::shared_ptr<T> GetItem(int key) const {
        const auto entry = m_keyItemMap.find(key);
        return entry == m_keyItemMap.end() ? nullptr : entry->second;
    }

    bool ContainsItem(int key) const { return m_keyItemMap.contains(key); }
    const Rows<T>& GetAllItem() const { return m_itemArray; }
    int GetAllCount() const { return static_cast<int>(m_itemArray.size()); }

    /// The first call reads the table once more, in case its text has been updated since the first use.
    void Init() {
        if (!m_inited) Reload();
        m_inited = true;
    }

    /// Replaces the rows with fresh ones. A manager's own indexes keep the old. A channel's variant that gives no rows,
    /// because it is missing or of no use, leaves the player the table it stands in for, not the code's defaults.
    void Reload() {
        const std::string name = TableName();
        std::string replaced = NameBeforeChannel();
        if (replaced.empty()) replaced = name;
        m_itemArray = ReadRows(name, replaced);
        if (m_itemArray.empty() && name != replaced) {
            LogStandInEmpty(name, replaced);
            m_itemArray = ReadRows(replaced, replaced);
        }
        if (m_itemArray.empty()) LogEmpty();
        m_keyItemMap.clear();
        for (const auto& row : m_itemArray) {
            if (row->Key() == 0) continue;
            m_keyItemMap[row->Key()] = row;
            OperateData(*row);
        }
    }

    void OnInstanceCreated() {
        Reload();
        BuildIndexes();
    }

    /// Reads the text of `name` as a table of these rows would, for its faults alone: one of no use is put aside now,
    /// not at the first use. No manager is made, so no channel is settled and no index built.
    static void Vet(const std::string& name) {
        try {
            ReadRows(name, name);
        } catch (const FormatError&) {
            // A text that cannot be put aside is left for the first use to refuse; the parser has logged it.
        }
    }

protected:
    /// For each row that has a key, as it is loaded.
    virtual void OperateData(T&) {}

    /// Once, after the first load.
    virtual void BuildIndexes() {}

    /// The rows of the table `name` as a load reads them, put aside and replaced if of no use.
    static Rows<T> ReadRowsOf(const std::string& name) { return ReadRows(name, name); }

    /// An index in which the first row of each key stays and any later one is logged.
    RowsByKey<T> IndexByKey() const {
        RowsByKey<T> index;
        for (const auto& row : m_itemArray) {
            if (!index.emplace(row->Key(), row).second) LogDuplicate(std::to_string(row->Key()));
        }
        return index;
    }

    std::map<std::string, std::shared_ptr<T>> IndexByName(std::string T::*name) const {
        std::map<std::string, std::shared_ptr<T>> index;
        for (const auto& row : m_itemArray) {
            if (!index.emplace((*row).*name, row).second) LogDuplicate((*row).*name);
        }
        return index;
    }

private:
    /// A text that does not read, holds no row or lacks what the game needs of it (`T::Needs`) is put aside for
    /// another where the source has one, such as a download for the copy that ships with the game. Where it has none, a
    /// text that does not read is the caller's failure, and one without rows leaves the table empty. A text that
    /// reads but cannot be put aside is used as it is; if it is the one that ships with the game, that is our fault.
    /// `replaced` is the table that `name` stands in for, or `name` itself.
    static Rows<T> ReadRows(const std::string& name, const std::string& replaced) {
        while (true) {
            Rows<T> rows;
            TableFaults faults;
            try {
                TableParser::Layout layout{.mostRows = Needs().MostRows()};
                rows = TableParser::Parse<T>(name, &layout);
                if (!rows.empty() || !layout.faults.empty()) faults = Checked(name, replaced, rows, layout);
            } catch (const FormatError&) {
                if (TableParser::RejectText(name)) continue;
                throw;
            }
            if (!faults.empty()) LogFaults(name, faults);
            if ((rows.empty() || !faults.empty()) && TableParser::RejectText(name)) continue;
            if (!faults.empty() && TableParser::GivesBuiltInText(name)) LogOwnFaults(name);
            return rows;
        }
    }

    /// A table that stands in for one that others name keeps the rows of the one that ships under the name it
    /// replaces, unless one ships under its own name.
    static TableFaults Checked(const std::string& name, const std::string& replaced, const Rows<T>& rows,
                               TableParser::Layout& layout) {
        if (!layout.faults.empty()) return std::move(layout.faults);
        const TableNeeds<T>& needs = Needs();
        TableFaults faults = needs.Check(rows, layout, name != replaced);
        if (faults.empty() && needs.KeepsShippedRows()) {
            Rows<T> shipped;
            const auto builtIn = TableParser::BuiltInText(name);
            if (const auto text = builtIn ? builtIn : TableParser::BuiltInText(replaced)) {
                try {
                    TableParser::ReadText(*text, TableParser::AppendTo(shipped));
                } catch (const FormatError&) {
                    LogOwnFaults(name);
                }
            }
            needs.CheckKept(rows, shipped, faults);
        }
        return faults;
    }

    static const TableNeeds<T>& Needs() {
        static const TableNeeds<T> needs(&T::Needs);
        return needs;
    }

    Rows<T> m_itemArray;
    RowsByKey<T> m_keyItemMap;
    bool m_inited = false;
};

/// A table that loads on the first use of `Manager::Instance()`.
template <class T, class Manager>
class TableManager : public Table<T>, public Singleton<Manager> {};

/// A `TableManager` whose keys are meant to be unique.
template <class T, class Manager>
class GroupedTableManager : public TableManager<T, Manager> {
public:
    RowsByKey<T> mGroups;

protected:
    void BuildIndexes() override { mGroups = this->IndexByKey(); }
};

}  // namespace game
