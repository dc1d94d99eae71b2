/*
 * Holds one MediaPanelView per MediaKind, all sharing one frame with only the shown one visible,
 * and relays their signals. Hovering opens that kind's item hint, choosing an item fills the
 * selection preview, and double-clicks and context menus are re-emitted tagged with their kind.
 * m_shown records the visible area; selectedRow answers only for it. rebuild, showArea and preview
 * also write Form1State fields that the main window reads.
 */
#include "app/windows/media_area.h"

#include "app/panels/item_hint_text.h"
#include "app/windows/hint_window.h"
#include "app/windows/selection_preview.h"
#include "core/project/form1_state.h"

#include <QFileInfo>

using namespace Qt::Literals::StringLiterals;

namespace velumo {

// The views are children of the window, not of this object, which is a plain QObject owned by the
// window.
MediaArea::MediaArea(QWidget *window, Form1State &form1, const ProgramFolder &program,
                     const ui::PanelPictures &pictures, SelectionPreview &preview)
    : QObject(window)
    , m_form1(form1)
    , m_program(program)
    , m_preview(preview)
{
    for (const MediaKind kind : kAllMediaKinds) {
        auto *view = new MediaPanelView(kind, form1, program, pictures, window);
        m_panels[std::size_t(kind)] = view;
        view->setVisible(kind == MediaKind::Photos);
        connectPanel(view);
    }
}

void MediaArea::connectPanel(MediaPanelView *view)
{
    const MediaKind kind = view->kind();
    connect(view, &MediaPanelView::itemHovered, this, [this, kind](int row) { showItemHint(kind, row); });
    // Leaving an item closes that kind's hint immediately, if one is set.
    connect(view, &MediaPanelView::pointerLeftItem, this, [this, kind] {
        if (HintWindow *hint = m_hints[std::size_t(kind)])
            hint->closeNow();
    });
    connect(view, &MediaPanelView::itemChosen, this, [this, kind](int row) { preview(kind, row); });
    // Hints close before activation is passed on, so none stays open over the preview.
    connect(view, &MediaPanelView::itemActivated, this, [this, kind](int row) {
        closeItemHints();
        emit itemActivated(kind, row);
    });
    connect(view, &MediaPanelView::contextMenuWanted, this,
            [this, kind](QPoint at) { emit contextMenuWanted(kind, at); });
}

void MediaArea::setItemHints(const std::array<HintWindow *, 3> &hints)
{
    // Null entries are allowed; every use of a hint checks for null first.
    for (std::size_t i = 0; i < hints.size(); ++i)
        m_hints[i] = hints[i];
}

void MediaArea::setCommandRunner(const MediaPanelView::CommandRunner &runner)
{
    for (MediaPanelView *view : m_panels)
        view->setCommandRunner(runner);
}

void MediaArea::setGeometry(const QRect &frame)
{
    // All three views share one rectangle; visibility alone decides which one is seen.
    for (MediaPanelView *view : m_panels)
        view->setGeometry(frame);
}

void MediaArea::rebuild(MediaKind kind)
{
    MediaPanelView *view = panel(kind);
    const MediaTables tables = mediaTables(m_form1, kind);
    // A rebuild always returns the panel to icon mode and records "tubiao".
    m_form1.Edit_tubiao_liebiao.setText(u"tubiao"_s);
    view->showIconMode();
    view->destroyThumbnails();
    // The control count is written from the table's row count; for example, 5 rows give "5".
    tables.controlCount.setText(QString::number(tables.items.rowCount()));
    view->createThumbnails();
    view->refreshList();
    // The empty photo area's slots would cover the thumbnails.
    if (kind == MediaKind::Photos && tables.items.rowCount() > 0)
        view->stopIdleAnimation();
}

void MediaArea::showArea(MediaKind kind)
{
    // Open hints belong to the area being left, so they close first.
    closeItemHints();
    m_shown = kind;
    for (MediaPanelView *view : m_panels)
        view->setVisible(view->kind() == kind);
    MediaPanelView *view = panel(kind);
    view->showIconMode();
    view->raise();
    // Leaving photos for another area clears the photo selection marker to "wu" and hides that
    // panel's frames.
    if (kind != MediaKind::Photos) {
        m_form1.Edit_xiangpian_down_id.setText(u"wu"_s);
        view->hideFrames();
    }
    emit areaShown(kind);
}

void MediaArea::setMode(MediaKind kind, bool listMode)
{
    // showArea makes the panel visible and resets it to icon mode, so list mode has to be applied
    // after it.
    showArea(kind);
    if (listMode)
        panel(kind)->showListMode();
    else
        panel(kind)->showIconMode();
}

void MediaArea::closeItemHints()
{
    for (HintWindow *hint : m_hints) {
        if (hint != nullptr)
            hint->closeNow();
    }
}

int MediaArea::selectedRow(MediaKind kind) const
{
    // Hidden areas report -1, the same value as kNoItemSelected.
    return kind == m_shown ? panel(kind)->selectedRow() : -1;
}

void MediaArea::showItemHint(MediaKind kind, int row)
{
    HintWindow *hint = m_hints[std::size_t(kind)];
    // Rows outside the item table are ignored.
    if (hint == nullptr || row < 0 || row >= itemTable(m_form1, kind).rowCount())
        return;
    hint->requestHint(itemHintLines(m_form1, kind, row));
}

void MediaArea::preview(MediaKind kind, int row)
{
    // thumbnailFile takes a 1-based number, so row 0 asks for card 1.
    const QString card = thumbnailFile(m_program, m_form1, kind, row + 1);
    if (!QFileInfo::exists(card) || row < 0 || row >= itemTable(m_form1, kind).rowCount())
        return;
    m_preview.setTitle(previewBoxTitle(kind));
    if (kind == MediaKind::Photos) {
        const StringTable &photos = m_form1.ListView_daoruxiangpian;
        bool wOk = false;
        bool hOk = false;
        // Columns 4 and 5 give width and height. If either fails to parse, an empty QSize is
        // passed; column 6 equal to "heng_zhao" sets the flag.
        const QSize size(photos.cell(row, 4).toInt(&wOk), photos.cell(row, 5).toInt(&hOk));
        m_preview.showPhoto(photos.cell(row, 1), wOk && hOk ? size : QSize(), photos.cell(row, 6) == u"heng_zhao"_s,
                            card);
    } else {
        m_preview.showCard(card);
    }
    // The next summary tick reads this "True" and makes the preview picture visible.
    m_form1.Edit_Image_chakanxiangpian_T_or_F.setText(u"True"_s);
}

} // namespace velumo
