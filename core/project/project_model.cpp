/*
 * Flattens the per-window states into lists tagged with the owning window's name, and builds
 * lookup and reset on top of them. tables() and values() rebuild their lists on each call by
 * asking every listed window state for its pointers. findTable and findValue scan those fresh
 * lists. reset() clears each listed table and restores each listed value, then resets form2 and
 * form17 directly, since neither is part of the lists.
 */
#include "core/project/project_model.h"

using namespace Qt::Literals::StringLiterals;

namespace velumo {

namespace {

// Owned is built by aggregate initialisation from {owner, item}, so one template serves both
// OwnedTable and OwnedValue; their owner string comes first and the pointer second.
template<typename Item, typename Owned>
void appendOwned(std::vector<Owned> &out, const QString &owner, const std::vector<Item *> &items)
{
    for (Item *item : items)
        out.push_back(Owned{owner, item});
}

} // namespace

std::vector<OwnedTable> ProjectModel::tables()
{
    std::vector<OwnedTable> all;
    // The call order fixes the order of the lists and so of any dump. form9, form12 and form13
    // share a state type, so only the owner text given here tells their entries apart.
    appendOwned(all, u"Form1"_s, form1.tables());
    appendOwned(all, u"MainForm"_s, mainForm.tables());
    appendOwned(all, u"frmMain"_s, frmMain.tables());
    appendOwned(all, u"Form3"_s, form3.tables());
    appendOwned(all, u"Form39"_s, form39.tables());
    appendOwned(all, u"Form46"_s, form46.tables());
    appendOwned(all, u"Form49"_s, form49.tables());
    appendOwned(all, u"Form9"_s, form9.tables());
    appendOwned(all, u"Form10"_s, form10.tables());
    appendOwned(all, u"Form11"_s, form11.tables());
    appendOwned(all, u"Form12"_s, form12.tables());
    appendOwned(all, u"Form13"_s, form13.tables());
    appendOwned(all, u"Form14"_s, form14.tables());
    appendOwned(all, u"Form15"_s, form15.tables());
    return all;
}

std::vector<OwnedValue> ProjectModel::values()
{
    std::vector<OwnedValue> all;
    appendOwned(all, u"Form1"_s, form1.values());
    appendOwned(all, u"MainForm"_s, mainForm.values());
    appendOwned(all, u"frmMain"_s, frmMain.values());
    appendOwned(all, u"Form3"_s, form3.values());
    appendOwned(all, u"Form39"_s, form39.values());
    appendOwned(all, u"Form46"_s, form46.values());
    appendOwned(all, u"Form49"_s, form49.values());
    appendOwned(all, u"Form9"_s, form9.values());
    appendOwned(all, u"Form10"_s, form10.values());
    appendOwned(all, u"Form11"_s, form11.values());
    appendOwned(all, u"Form12"_s, form12.values());
    appendOwned(all, u"Form13"_s, form13.values());
    appendOwned(all, u"Form14"_s, form14.values());
    appendOwned(all, u"Form15"_s, form15.values());
    return all;
}

StringTable *ProjectModel::findTable(QStringView owner, QStringView name)
{
    // A match needs both the owner and the name; the first match in list order is returned. The
    // list is rebuilt on every call, so each lookup costs a full pass over all windows.
    for (const OwnedTable &entry : tables()) {
        if (entry.owner == owner && entry.table->name() == name)
            return entry.table;
    }
    return nullptr;
}

HiddenValue *ProjectModel::findValue(QStringView owner, QStringView name)
{
    for (const OwnedValue &entry : values()) {
        if (entry.owner == owner && entry.value->name() == name)
            return entry.value;
    }
    return nullptr;
}

void ProjectModel::reset()
{
    for (const OwnedTable &entry : tables())
        entry.table->clear();
    for (const OwnedValue &entry : values())
        entry.value->reset();
    // form2 and form17 hold flags rather than hidden values, so the loops above never reach them.
    form2.reset();
    form17.reset();
}

} // namespace velumo
