#pragma once

#include "players/swf/model.h"
#include "players/swf/render_tree.h"
#include "players/swf/runtime/action_host.h"
#include "players/swf/runtime/action_interpreter.h"
#include "players/swf/runtime/instance.h"
#include "players/swf/runtime/picture_loader.h"

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace velumo::swf {

struct RuntimeLimits
{
    int maxNesting = 32;
    std::size_t maxInstances = 100000;
    int maxQueuedBlocks = 1000; // per tick
    // How many ticks a frame setting may replay: 100 000 ticks are over an hour at 25 fps.
    int maxReplayTicks = 100000;
    // Clip frames all the ticks of one frame setting may advance: bounds the work of a
    // movie with many clips set far ahead.
    std::size_t maxReplaySteps = 2000000;
};

// A loaded movie at play: the display lists of the root and its clips, the play heads, the
// variables, and the pictures loaded into clips and levels.
//
// How the play heads move. There is no clock: time moves in ticks, and only when the host sets
// a frame. Every clip has its own play head; a playing clip inside the movie advances one frame
// per tick (looping at its end), whatever the root does, and runs the actions of each frame it
// enters. Scripts' stop, play and goto act on the clip they target.
//
// The host's frame setting n shows the picture of playing the movie from its start for n ticks,
// with the root taken one frame per tick to frame n (or held at its last frame): the movie is
// replayed from frame 0, so the picture never depends on the frames set before. Replaying keeps
// what the timeline placed and still places with the same character (so a picture loaded into a
// placeholder clip survives) and restarts the clips it keeps. The root runs the actions of frame
// n only; setting the frame already shown does nothing; past the root's last frame its actions
// do not run. A movie whose clips all have a single frame has nothing that ticks: there the
// root simply goes to frame n, forward or back, with the same result. Setting n + 1 after n
// plays just one more tick when no root script has run since the replay to n: the same picture.
class MovieRuntime : private ActionHost
{
public:
    using Limits = RuntimeLimits;

    MovieRuntime(std::shared_ptr<const Movie> movie, PictureLoader loader, Limits limits = Limits());
    ~MovieRuntime() override;

    // Applies frame 0 of the root and runs its actions.
    void start();

    const Movie &movie() const { return *m_movie; }
    Instance &root() { return *m_levels.at(0); }
    int currentFrame() const { return m_levels.at(0)->currentFrame; }

    // The host's frame setting: the root goes to `frame` as described above.
    void gotoRootFrame(int frame);
    void stopRoot() { root().playing = false; }

    // Host access to _root's variables; paths as scripts write them are accepted too.
    std::string variable(const std::string &path);
    void setVariable(const std::string &path, const std::string &value);

    // (command, arguments) sent by the movie since the last call.
    std::vector<std::pair<std::string, std::string>> takeFsCommands();
    // Messages about skipped or refused content since the last call.
    std::vector<std::string> takeWarnings();

    RenderNode renderTree() const;

private:
    // ActionHost
    int swfVersion() const override { return m_movie->version; }
    Instance *resolveTarget(Instance &from, std::string_view path) override;
    void gotoFrame(Instance &clip, int frame) override;
    bool gotoLabel(Instance &clip, std::string_view label) override;
    void loadMovie(Instance &current, const std::string &url, const std::string &target) override;
    void fsCommand(const std::string &command, const std::string &args) override;
    void warn(const std::string &message) override;

    void seek(Instance &clip, int frame, bool runActions);
    void applyFrame(Instance &clip, int frameIndex);
    void applyPlace(Instance &clip, const PlaceCommand &command, int frameIndex);
    void rebuild(Instance &clip, int frame);
    void replay(int ticks);
    void restartClip(Instance &clip);
    void tickClips(Instance &clip);
    void discard(std::unique_ptr<Instance> instance);
    std::unique_ptr<Instance> instantiate(std::uint16_t characterId, Instance &parent);
    void setCharacter(Instance &instance, std::uint16_t characterId);
    void applyFields(Instance &instance, const PlaceCommand &command);
    void runQueuedActions();
    int nesting(const Instance &instance) const;
    void appendRenderNodes(const Instance &instance, RenderNode &into) const;

    std::shared_ptr<const Movie> m_movie;
    PictureLoader m_loader;
    Limits m_limits;
    ActionInterpreter m_interpreter;
    std::map<int, std::unique_ptr<Instance>> m_levels;
    std::size_t m_instances = 0;
    std::deque<std::pair<Instance *, const ActionBlock *>> m_queue;
    bool m_runningQueue = false;
    // Taken off the display lists since the queue last emptied: queued or running actions may
    // still refer to them. They count as instances until freed.
    std::vector<std::unique_ptr<Instance>> m_discarded;
    bool m_clipsTick = false; // some sprite has more than one frame
    std::uint64_t m_tick = 0; // serial of the current tick
    int m_ticksShown = 0;     // the frame setting the picture stands for
    std::size_t m_replaySteps = 0; // clip frames advanced by the current frame setting
    // The picture shown is what replaying m_ticksShown ticks gives: no root script has run since.
    bool m_untouchedByRootScripts = false;
    std::uint64_t m_instanceSerial = 0;
    std::vector<std::pair<std::string, std::string>> m_fsCommands;
    std::vector<std::string> m_warnings;
};

} // namespace velumo::swf
