/*
 * Shows one media panel in one of two modes: a grid of thumbnail widgets inside a scrollable inner
 * widget, or a report-style QTableWidget. It turns mouse input into hover, selection,
 * drag-to-exchange and scrolling. The selected index and the display mode live as text in
 * Form1State values, and other code reads them there. Thumbnails and the three scroll-bar labels
 * are watched through eventFilter, which sends their events to thumbnailEvent or scrollPieceEvent.
 * A 1 ms timer polls the cursor to notice when it leaves the hovered thumbnail.
 */
#include "app/windows/media_panel_view.h"

#include "app/panels/drop_target.h"
#include "app/panels/item_exchange.h"
#include "app/panels/thumbnail_grid.h"
#include "app/windows/panel_pieces.h"
#include "core/project/form1_state.h"

#include <QCursor>
#include <QFileInfo>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QTableWidget>
#include <QTimer>

using namespace Qt::Literals::StringLiterals;

namespace velumo {

namespace {

const QColor kHoverColour(128, 128, 0);   // olive
const QColor kSelectionColour(0, 255, 0); // lime
// Pixels the grid moves for one 120-unit wheel notch.
constexpr int kWheelStep = 90;

// For example, Music piece 1 gives "Image_jindutiao_yinyue_1", and Photos piece 0 gives
// "Image_jindutiao_0".
QString scrollPieceName(MediaKind kind, int piece)
{
    const QString middle = kind == MediaKind::Photos ? QString()
                           : kind == MediaKind::Music ? u"yinyue_"_s
                                                      : u"geci_"_s;
    return u"Image_jindutiao_"_s + middle + QString::number(piece);
}

QString frameSuffix(MediaKind kind)
{
    return kind == MediaKind::Photos ? u"xiangpian"_s : kind == MediaKind::Music ? u"yinyue"_s : u"geci"_s;
}

// Only the body piece stretches vertically; the caps keep their picture height. All three start
// hidden and have a fixed width equal to their picture's width.
QLabel *scrollPiece(QWidget *parent, const QString &name, const QPixmap &picture, bool stretched)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setPixmap(picture);
    label->setScaledContents(stretched);
    label->setFixedWidth(picture.width());
    label->hide();
    return label;
}

} // namespace

MediaPanelView::MediaPanelView(MediaKind kind, Form1State &form1, const ProgramFolder &program,
                               const ui::PanelPictures &pictures, QWidget *parent)
    : QFrame(parent)
    , m_kind(kind)
    , m_form1(form1)
    , m_program(program)
    , m_inner(new QWidget(this))
    , m_pointerTracker(new QTimer(this))
{
    setObjectName(frameName(kind));
    m_inner->setObjectName(innerPanelName(kind));
    m_inner->setMouseTracking(true);

    const QString suffix = frameSuffix(kind);
    m_hoverFrame = new MarkerFrame(u"Shape_"_s + suffix, kHoverColour, m_inner);
    m_selectionFrame = new MarkerFrame(u"Shape_"_s + suffix + u"_xuanzhong"_s, kSelectionColour, m_inner);

    // The pieces are children of the frame, not of m_inner, so moving the inner widget does not
    // carry them along.
    m_scrollTop = scrollPiece(this, scrollPieceName(kind, 0), pictures.scrollTopCap, false);
    m_scrollBody = scrollPiece(this, scrollPieceName(kind, 1), pictures.scrollBody, true);
    m_scrollBottom = scrollPiece(this, scrollPieceName(kind, 2), pictures.scrollBottomCap, false);
    for (QLabel *piece : {m_scrollTop, m_scrollBody, m_scrollBottom})
        piece->installEventFilter(this);

    m_list = new QTableWidget(this);
    m_list->setObjectName(mediaTables(form1, kind).list.name());
    m_list->setStyleSheet(ui::reportListStyle());
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setAlternatingRowColors(true);
    m_list->setShowGrid(false);
    m_list->setWordWrap(false);
    m_list->verticalHeader()->hide();
    m_list->verticalHeader()->setDefaultSectionSize(24);
    m_list->horizontalHeader()->setStretchLastSection(true);
    m_list->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_list->setContextMenuPolicy(Qt::CustomContextMenu);
    m_list->hide();
    // cellClicked also passes a column, which this lambda ignores; itemChosen fires only when the
    // row's thumbnail file exists.
    connect(m_list, &QTableWidget::cellClicked, this, [this](int row) {
        if (hasThumbnailFile(row))
            emit itemChosen(row);
    });
    connect(m_list, &QTableWidget::cellDoubleClicked, this, [this](int row) { emit itemActivated(row); });
    connect(m_list, &QWidget::customContextMenuRequested, this,
            [this](QPoint at) { emit contextMenuWanted(m_list->viewport()->mapToGlobal(at)); });

    // Only the photo panel gets an idle animation; for other kinds m_idle stays null, so every
    // later use checks for null.
    if (kind == MediaKind::Photos) {
        m_idle = new IdlePlaceholders(pictures.placeholder, pictures.placeholderLit, this);
        m_idle->start();
    }

    m_pointerTracker->setObjectName(u"Timer_zuobiao"_s);
    // A 1 ms interval makes trackPointer poll the cursor almost continuously while a hover is
    // active.
    m_pointerTracker->setInterval(1);
    connect(m_pointerTracker, &QTimer::timeout, this, &MediaPanelView::trackPointer);
}

QWidget *MediaPanelView::thumbnail(int index) const
{
    // Returns nullptr for an out-of-range index, so callers can pass parsed text without checking
    // it.
    return index >= 0 && index < thumbnailCount() ? m_thumbnails[std::size_t(index)] : nullptr;
}

QSize MediaPanelView::cellSize() const
{
    return thumbnailSize(m_form1, m_kind);
}

bool MediaPanelView::hasThumbnailFile(int row) const
{
    // Thumbnail files are numbered from 1 and rows from 0: row 0 checks file 1.
    return QFileInfo::exists(thumbnailFile(m_program, m_form1, m_kind, row + 1));
}

void MediaPanelView::createThumbnails()
{
    // The count comes from the panel's controlCount value, not from the list's row count.
    const int count = mediaTables(m_form1, m_kind).controlCount.number();
    const QString prefix = thumbnailNamePrefix(m_kind);
    for (int i = 0; i < count; ++i) {
        // Names run from prefix+"0" upward; trackPointer finds the hovered thumbnail again by this
        // name.
        auto *control = new ThumbnailPicture(prefix + QString::number(i), cellSize(), m_inner);
        control->loadPicture(thumbnailFile(m_program, m_form1, m_kind, i + 1));
        control->installEventFilter(this);
        control->show();
        m_thumbnails.push_back(control);
    }
    // arrange does nothing when the list table is empty, and the new thumbnails then keep their
    // default positions.
    arrange();
}

void MediaPanelView::destroyThumbnails()
{
    // The timer is stopped and the hover name cleared first, so polling does not go on for a
    // thumbnail that is being deleted.
    m_pointerTracker->stop();
    m_hoveredName.clear();
    m_dragArmed = false;
    for (ThumbnailPicture *control : m_thumbnails)
        delete control;
    m_thumbnails.clear();
    m_places.clear();
    hideFrames();
    // An empty layout makes placeScrollBar hide the pieces, and the inner widget falls back to the
    // frame size minus the scroll track.
    m_bar = {};
    placeScrollBar();
    m_inner->setGeometry(0, 0, std::max(0, width() - kScrollBarWidth), height());
}

void MediaPanelView::arrange()
{
    // When the list has no rows, the selection and the frames are left as they are.
    if (mediaTables(m_form1, m_kind).list.rowCount() == 0)
        return;
    layoutGrid(false);
}

void MediaPanelView::layoutGrid(bool keepSelection)
{
    if (!keepSelection) {
        // "wu" is not a number, so selectedRow's toInt fails on it and reports -1.
        m_form1.Edit_xiangpian_down_id.setText(u"wu"_s);
        hideFrames();
    }
    const GridArrangement grid = arrangeGrid(thumbnailCount(), cellSize(), size());
    m_places = grid.positions;
    for (int i = 0; i < thumbnailCount(); ++i) {
        ThumbnailPicture *control = m_thumbnails[std::size_t(i)];
        control->move(m_places[std::size_t(i)]);
        // Photo pictures are reloaded only on a full arrange, not when a resize keeps the
        // selection.
        if (m_kind == MediaKind::Photos && !keepSelection)
            control->loadPicture(thumbnailFile(m_program, m_form1, m_kind, i + 1));
    }
    m_inner->setGeometry(0, 0, grid.innerWidth, grid.innerHeight);
    // Bar sizes are derived from the visible height against the full inner height.
    m_bar = layoutScrollBar(height(), grid.innerHeight, ui::kScrollCapHeight);
    placeScrollBar();
    // On a resize, the selection frame is moved onto the thumbnail whose index is stored as text;
    // the index is parsed back from that text.
    if (keepSelection && m_selectionFrame->isVisible()) {
        bool ok = false;
        const int selected = m_form1.Edit_xiangpian_down_id.text().toInt(&ok);
        if (QWidget *control = ok ? thumbnail(selected) : nullptr)
            m_selectionFrame->setGeometry(control->geometry());
    }
    // Thumbnails may have moved, so the hover frame no longer matches its thumbnail.
    m_hoverFrame->hide();
}

void MediaPanelView::placeScrollBar()
{
    const bool shown = m_bar.visible && thumbnailCount() > 0;
    for (QLabel *piece : {m_scrollTop, m_scrollBody, m_scrollBottom})
        piece->setVisible(shown);
    if (!shown)
        return;
    m_scrollTop->setFixedHeight(m_bar.capHeight);
    m_scrollBody->setFixedHeight(m_bar.bodyHeight);
    m_scrollBottom->setFixedHeight(m_bar.capHeight);
    // The stack goes back to the top, matching the callers that reset the inner widget to y 0.
    placeStack(0);
    // paintEvent draws the track only while the body is visible, so the frame is repainted
    // whenever visibility changes.
    update();
}

void MediaPanelView::placeStack(int stackTop)
{
    const int left = width() - m_scrollTop->width();
    m_scrollTop->move(left, stackTop);
    m_scrollBody->move(left, stackTop + m_bar.capHeight);
    m_scrollBottom->move(left, stackTop + m_bar.capHeight + m_bar.bodyHeight);
    // Raising keeps the pieces above the inner widget, which shares this frame as parent.
    for (QLabel *piece : {m_scrollTop, m_scrollBody, m_scrollBottom})
        piece->raise();
}

void MediaPanelView::reloadPictures()
{
    for (int i = 0; i < thumbnailCount(); ++i)
        m_thumbnails[std::size_t(i)]->loadPicture(thumbnailFile(m_program, m_form1, m_kind, i + 1));
}

void MediaPanelView::refreshList()
{
    const StringTable &table = mediaTables(m_form1, m_kind).list;
    // clear() also drops the header labels, so columns and captions are set again below.
    m_list->clear();
    m_list->setColumnCount(table.columnCount());
    m_list->setHorizontalHeaderLabels(table.columnCaptions());
    m_list->setRowCount(table.rowCount());
    for (int row = 0; row < table.rowCount(); ++row) {
        for (int column = 0; column < table.columnCount(); ++column)
            m_list->setItem(row, column, new QTableWidgetItem(table.cell(row, column)));
    }
    m_list->resizeColumnsToContents();
    for (int column = 0; column < m_list->columnCount(); ++column)
        m_list->setColumnWidth(column, std::max(m_list->columnWidth(column) + 16, 64));
}

void MediaPanelView::showIconMode()
{
    m_list->hide();
    m_form1.Edit_tubiao_liebiao.setText(u"tubiao"_s);
}

void MediaPanelView::showListMode()
{
    // The list is rebuilt before it is shown, so it reflects the current table.
    refreshList();
    m_list->setGeometry(rect());
    m_list->raise();
    m_list->show();
    m_form1.Edit_tubiao_liebiao.setText(u"liebiao"_s);
}

bool MediaPanelView::inListMode() const
{
    // Reads the list's visibility, while selectedRow decides by the stored mode text.
    return m_list->isVisible();
}

void MediaPanelView::hideFrames()
{
    m_hoverFrame->hide();
    m_selectionFrame->hide();
}

int MediaPanelView::selectedRow() const
{
    if (m_form1.Edit_tubiao_liebiao.text() == u"liebiao"_s) {
        const QList<QTableWidgetSelectionRange> ranges = m_list->selectedRanges();
        return ranges.isEmpty() ? -1 : ranges.front().topRow();
    }
    bool ok = false;
    const int index = m_form1.Edit_xiangpian_down_id.text().toInt(&ok);
    // The parsed index is checked against the item table's rows, not against the thumbnail count.
    return ok && index >= 0 && index < itemTable(m_form1, m_kind).rowCount() ? index : -1;
}

void MediaPanelView::startIdleAnimation()
{
    if (m_idle != nullptr) {
        // The geometry is refreshed because the frame may have been resized while the animation
        // was stopped.
        m_idle->setGeometry(rect());
        m_idle->start();
    }
}

void MediaPanelView::stopIdleAnimation()
{
    if (m_idle != nullptr)
        m_idle->stop();
}

bool MediaPanelView::idleAnimationRunning() const
{
    return m_idle != nullptr && m_idle->running();
}

void MediaPanelView::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    if (m_idle != nullptr)
        m_idle->setGeometry(rect());
    m_list->setGeometry(rect());
    // keepSelection is true here, so resizing keeps the selected index and its frame.
    if (thumbnailCount() > 0)
        layoutGrid(true);
    else
        m_inner->setGeometry(0, 0, std::max(0, width() - kScrollBarWidth), height());
}

void MediaPanelView::wheelEvent(QWheelEvent *event)
{
    if (!m_bar.scrollable() || inListMode()) {
        QFrame::wheelEvent(event);
        return;
    }
    // Integer division by 120: a 240 delta gives 2 steps, or 180 pixels, while a 60 delta from a
    // fine-grained device gives 0 steps.
    const int steps = event->angleDelta().y() / 120;
    // scrollGridTo turns the requested inner top into positions for both the inner widget and the
    // stack.
    const ScrollPosition position = scrollGridTo(m_bar, m_inner->y() + steps * kWheelStep);
    m_inner->move(0, position.innerTop);
    placeStack(position.stackTop);
    event->accept();
}

void MediaPanelView::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), ui::skin::kBackground);
    if (!m_scrollBody->isVisible())
        return;
    // The track the scroll bar runs in.
    const QRect track(width() - kScrollBarWidth, 0, kScrollBarWidth, height());
    p.fillRect(track, QColor(22, 18, 13));
    // A 1-pixel line marks the track's left edge.
    p.fillRect(QRect(track.left(), 0, 1, height()), QColor(58, 46, 32));
}

bool MediaPanelView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_scrollTop || watched == m_scrollBody || watched == m_scrollBottom)
        return scrollPieceEvent(event);
    auto *control = dynamic_cast<ThumbnailPicture *>(watched);
    // Only thumbnails still held in m_thumbnails under m_inner are handled here; anything else
    // goes to the base filter.
    if (control != nullptr && control->parent() == m_inner) {
        const auto found = std::find(m_thumbnails.begin(), m_thumbnails.end(), control);
        if (found != m_thumbnails.end())
            return thumbnailEvent(control, int(found - m_thumbnails.begin()), event);
    }
    return QFrame::eventFilter(watched, event);
}

bool MediaPanelView::scrollPieceEvent(QEvent *event)
{
    const auto *mouse = dynamic_cast<QMouseEvent *>(event);
    if (mouse == nullptr)
        return false;
    // Events arrive in the label's coordinates, so the pointer is mapped through global
    // coordinates into the frame's.
    const int pointerY = mapFromGlobal(mouse->globalPosition().toPoint()).y();
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        if (mouse->button() == Qt::LeftButton) {
            m_scrollPressed = true;
            // The grab offset keeps the body from jumping: a press at y 150 with the body at 130
            // gives 20, and a later move to 200 asks dragScrollBar for 180.
            m_scrollGrab = pointerY - m_scrollBody->y();
        }
        // Presses with any button are consumed, but only the left button starts a drag.
        return true;
    case QEvent::MouseMove:
        if (m_scrollPressed) {
            const ScrollPosition position = dragScrollBar(m_bar, pointerY - m_scrollGrab);
            placeStack(position.stackTop);
            m_inner->move(0, position.innerTop);
        }
        return true;
    case QEvent::MouseButtonRelease:
        m_scrollPressed = false;
        return true;
    default:
        return false;
    }
}

bool MediaPanelView::thumbnailEvent(ThumbnailPicture *control, int index, QEvent *event)
{
    // Read before the MouseMove case overwrites the value.
    const bool answeringPreview = m_form1.Edit_shuangji_yulan_or_qitacaozuo.text() == u"shuangji_yulan"_s;
    switch (event->type()) {
    case QEvent::MouseMove: {
        // Any move over a thumbnail replaces the preview value, so later presses are handled
        // again.
        m_form1.Edit_shuangji_yulan_or_qitacaozuo.setText(u"qita_caozuo"_s);
        if (!m_dragArmed) {
            hover(control, index);
        } else {
            const auto *mouse = static_cast<QMouseEvent *>(event);
            m_hoverFrame->hide();
            // m_grab is the press point in the thumbnail's coordinates, so the thumbnail follows
            // the pointer at the same offset.
            control->move(m_inner->mapFromGlobal(mouse->globalPosition().toPoint()) - m_grab);
            control->raise();
        }
        return true;
    }
    case QEvent::MouseButtonPress: {
        // While the preview value is set, presses and releases are swallowed without any effect.
        if (answeringPreview)
            return true;
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton) {
            m_dragArmed = true;
            m_grab = mouse->position().toPoint();
            m_dragStart = control->pos();
        }
        // A right press selects without arming a drag.
        if (mouse->button() == Qt::LeftButton || mouse->button() == Qt::RightButton) {
            select(control, index);
            if (hasThumbnailFile(index))
                emit itemChosen(index);
        }
        return true;
    }
    case QEvent::MouseButtonRelease: {
        if (answeringPreview)
            return true;
        const auto *mouse = static_cast<QMouseEvent *>(event);
        // A right release selects; a left release drops only when a drag was armed.
        if (mouse->button() == Qt::RightButton)
            select(control, index);
        else if (mouse->button() == Qt::LeftButton && m_dragArmed)
            drop(control, index);
        return true;
    }
    case QEvent::MouseButtonDblClick:
        // Disarming means the release that follows a double click does not trigger a drop.
        m_dragArmed = false;
        emit itemActivated(index);
        return true;
    case QEvent::ContextMenu:
        emit contextMenuWanted(static_cast<QContextMenuEvent *>(event)->globalPos());
        return true;
    default:
        return false;
    }
}

void MediaPanelView::hover(ThumbnailPicture *control, int index)
{
    m_hoverFrame->setGeometry(control->geometry());
    m_hoverFrame->raise();
    m_hoverFrame->show();
    // itemHovered fires only when the pointer reaches a different thumbnail, compared by object
    // name.
    if (m_hoveredName != control->objectName()) {
        m_hoveredName = control->objectName();
        emit itemHovered(index);
    }
    // Starting the poll lets trackPointer detect when the pointer leaves.
    m_pointerTracker->start();
}

void MediaPanelView::select(ThumbnailPicture *control, int index)
{
    m_selectionFrame->setGeometry(control->geometry());
    m_selectionFrame->raise();
    m_selectionFrame->show();
    // The index is stored as text; selectedRow and layoutGrid parse it back.
    m_form1.Edit_xiangpian_down_id.setText(QString::number(index));
}

void MediaPanelView::drop(ThumbnailPicture *control, int index)
{
    m_dragArmed = false;
    const QPoint droppedAt = control->pos();
    // The dragged thumbnail goes back to its slot before anything is exchanged; an exchange then
    // shows up as reloaded pictures, while the positions stay fixed.
    control->move(m_dragStart);
    // dropPartners works from the drop point and the grid places; an empty result means the drop
    // landed on no other item and nothing is exchanged.
    const std::vector<int> partners = dropPartners(index, droppedAt, m_places);
    if (!partners.empty()) {
        const auto exchange = [&] { dropItem(m_form1, m_program, m_kind, index, partners); };
        // With a runner set, the runner decides success; without one, the exchange runs directly
        // and counts as succeeded.
        const bool exchanged = m_run ? m_run(exchange) : (exchange(), true);
        if (exchanged) {
            reloadPictures();
            // The selection follows the item the user moved.
            if (QWidget *partner = thumbnail(partners.back())) {
                m_selectionFrame->setGeometry(partner->geometry());
                m_form1.Edit_xiangpian_down_id.setText(QString::number(partners.back()));
            }
        }
    }
    // Whether or not items were exchanged, the hover frame ends up over the selection frame.
    m_hoverFrame->setGeometry(m_selectionFrame->geometry());
    m_hoverFrame->raise();
    m_hoverFrame->show();
    m_selectionFrame->raise();
}

void MediaPanelView::trackPointer()
{
    // The thumbnail is looked up by name; with no stored name there is nothing to track.
    const QWidget *control = m_hoveredName.isEmpty() ? nullptr : m_inner->findChild<QWidget *>(m_hoveredName);
    if (control != nullptr && !m_dragArmed) {
        const QPoint at = control->mapFromGlobal(QCursor::pos());
        // Bounds are inclusive, and while the pointer stays inside, polling goes on.
        if (at.x() >= 0 && at.y() >= 0 && at.x() <= control->width() && at.y() <= control->height())
            return;
    } else if (control != nullptr) {
        // While a drag is armed, hovering is kept wherever the pointer is.
        return;
    }
    m_pointerTracker->stop();
    m_hoveredName.clear();
    m_hoverFrame->hide();
    emit pointerLeftItem();
}

} // namespace velumo
