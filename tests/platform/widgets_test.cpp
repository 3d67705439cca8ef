/*
 * Checks pointer handling, controls, text, particles, sprites and drawing on small scenes written
 * as strings. A scene is built, driven by taps, drags, typing or timed steps, and then judged by
 * component state, a journal of pointer events or a captured picture. The fixture turns world
 * points into coarse colours for the tests that capture the screen, while a recording painter
 * stands in for the screen where only the filled rectangles matter. Taking the journal also
 * empties it, so each expected string covers just the actions since the last look.
 */
#include <set>

#include "platform/data/enums.h"
#include "platform/drawing/camera.h"
#include "platform/drawing/painter.h"
#include "platform/drawing/particle_system.h"
#include "platform/drawing/sprite_renderer.h"
#include "platform/physics/rigid_body.h"
#include "platform/platform_test.h"
#include "platform/system/screen.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/image.h"
#include "platform/widgets/input_field.h"
#include "platform/widgets/text.h"
#include "platform/widgets/text_layout.h"

namespace ombrevale {
namespace {

class WidgetsTest : public PlatformTest {
protected:
    // Rounds each channel to 0, 0.5 or 1, so that small blending errors don't matter: a byte of
    // 128 gives 128 / 127.5 = 1.004, which rounds to 1 and returns 0.5. Alpha is not read.
    static Color seenAt(const Bitmap& picture, Vec2 point) {
        const Vec2 pixel = Camera::worldToScreen(point);
        // Bitmap rows run down from the top while the screen's y runs up, so y 0 must become the
        // last row, height - 1.
        const std::uint8_t* bytes = picture.at(toInt(pixel.x), picture.height - 1 - toInt(pixel.y));
        return {roundEven(bytes[0] / 127.5f) / 2, roundEven(bytes[1] / 127.5f) / 2, roundEven(bytes[2] / 127.5f) / 2};
    }
};

/// Notes the rectangles it is asked to fill.
class PieceList final : public Painter {
public:
    std::vector<Rect> pieces;

    // Takes two opposite corners as minimum and maximum, which holds only for quads that are
    // neither rotated nor mirrored.
    void fill(const Quad& quad, const Sprite& /*sprite*/, Color /*color*/, const Rect& /*part*/) override {
        pieces.push_back({quad[0], quad[2]});
    }
    void write(const Glyph& /*glyph*/, const Pose& /*pose*/, Vec2 /*pen*/, float /*size*/, Color /*color*/) override {}
    const TreeStyle& style() const override { return style_; }

private:
    // Must live as long as the painter, since style() hands out a reference to it.
    TreeStyle style_;
};

TEST_F(WidgetsTest, PointerStepsGoToTheTopmostHitInOrder) {
    const std::string probe =
        "'Probe': {'journaled': ['down', 'up', 'click', 'exit', 'drop', 'begin-drag', 'end-drag']}";
    build("{'name': 'map', 'BoxCollider': {'size': 30}, " + probe + "}");
    build("{'name': 'island', 'position': [3, 0, 1], 'CircleCollider': {}, " + probe + "}");
    build("{'Canvas': {}, 'children': {'card': {'position': [-3, 0], 'size': 1, 'Image': {}, 'DragProbe': {}, " +
          probe + "}}}");

    // The map's wide collider lies under the island too, but must stay silent.
    tap("island");
    EXPECT_EQ(takeJournal(), "island.down island.up island.click island.exit");
    // A press that moves before its release is no click. The map has no DragProbe, so it gets no
    // drag steps although its probe lists them.
    drag(find("map"), {0, 2});
    EXPECT_EQ(takeJournal(), "map.down map.up map.exit");
    // The pointer ends at the world point {3, 0}, on the island. On the way it leaves the card,
    // crosses the bare map and leaves that too. At the release the card hears "up" first, then the
    // island gets the drop, and only then does the card's drag end.
    drag(find("card"), {3, 0});
    EXPECT_EQ(takeJournal(),
              "card.down card.begin-drag card.exit map.exit card.up island.drop card.end-drag island.exit");
}

TEST_F(WidgetsTest, ControlsRunTheirBoundOperationsUnlessShielded) {
    Object& canvas = build(R"x({'Canvas': {}, 'CanvasGroup': {}, 'Probe': {}, 'children': {
        'button': {'anchor': [1, 1], 'position': [-1, -1], 'size': 1, 'Image': {}, 'Button': {'on_click': 'Probe.SetNumber(7)'}},
        'field': {'size': 2, 'Image': {}, 'Text': {}, 'InputField': {'label': '.', 'character_limit': 3}}}})x");
    // The canvas must keep its own 20 by 11.25. If it followed this camera, 18 high, it would
    // become 32 by 18 at the same shape.
    build("{'position': [5, 5], 'Camera': {'half_height': 9}}");
    // Set on the canvas alone, yet it must also shield the button below it.
    canvas.get<CanvasGroup>()->interactable = false;
    step();
    EXPECT_EQ(canvas.size(), Vec2(20, 11.25f));
    tap("button");
    EXPECT_EQ(canvas.get<Probe>()->number, 0);
    canvas.get<CanvasGroup>()->interactable = true;

    // The tap gives the field the focus that typing needs. The limit of 3 counts characters, not
    // bytes: 한글a is kept, b and c are refused, and erasing the a leaves 한글, which alone takes six
    // bytes in UTF-8.
    tap("field");
    type("한글abc");
    InputField::focused()->eraseLast();
    tap("button");
    EXPECT_EQ(canvas.get<Probe>()->number, 7);
    EXPECT_EQ(find("field").get<Text>()->text, "한글");
    canvas.get<CanvasGroup>()->blocks_pointer = false;
    EXPECT_FALSE(canTap(find("button")));
}

TEST_F(WidgetsTest, TextWrapsThenShrinksThenOverflows) {
    Object& label =
        build("{'size': [10, 1], 'Text': {'text': 'The <b>toy</b> towers 장난감 탑', 'size': 0.4, 'min_scale': 0.5}}");
    const Text& text = *label.get<Text>();
    // Measured while the box is wide enough for a single line. The later boxes are fractions of
    // this size, so the test doesn't depend on the exact measures of the font.
    const Vec2 one_line = text.measure();
    label.setSize({one_line.x * 0.7f, 1});
    EXPECT_FLOAT_EQ(text.measure().y, 2 * one_line.y);
    // Two full lines no longer fit the height. At about 0.7 of its size the text fits on one line
    // again, and that is still above the min_scale of 0.5, so it shrinks without overflowing.
    label.setSize({one_line.x * 0.7f, one_line.y});
    EXPECT_LT(text.measure().y, one_line.y);
    EXPECT_FALSE(text.overflows());
    // Even at half size the text is five times as wide as the box, so it needs at least five lines
    // of half height, 2.5 times the room there is.
    label.setSize({one_line.x * 0.1f, one_line.y});
    EXPECT_TRUE(text.overflows());
}

TEST_F(WidgetsTest, ALineWithHangulIsWrittenInOneFont) {
    for (const Font font : {Font::Body, Font::Bold, Font::Title}) {
        std::set<int> faces;
        // Mixed text may settle on any face, as long as it is a single one; text without Hangul
        // must stay in the face of the font asked for.
        for (const auto& letter : TextLayout({"스테이지 3: Ombrevale", font, 0.4f}).letters) faces.insert(letter.face);
        EXPECT_EQ(faces.size(), 1) << enumName(font);
        faces.clear();
        for (const auto& letter : TextLayout({"Stage 3", font, 0.4f}).letters) faces.insert(letter.face);
        EXPECT_EQ(faces, std::set{static_cast<int>(font)}) << enumName(font);
    }
}

// No picture is captured, so the time must pass in the steps and not in the drawing. The checks at
// 0.48 and 0.52 lie on either side of the duration.
TEST_F(WidgetsTest, ParticlesLastTheirDurationWithoutBeingDrawn) {
    const ParticleSystem& puff = *build("{'ParticleSystem': {'duration': 0.5, 'loop': false}}").get<ParticleSystem>();
    runFor(0.48f);
    EXPECT_TRUE(puff.isPlaying());
    runFor(0.04f);
    EXPECT_FALSE(puff.isPlaying());
}

TEST_F(WidgetsTest, ParticlesPauseRestartAndStopWithTheirChildren) {
    const std::string system = "'ParticleSystem': {'duration': 0.5, 'loop': false}";
    Object& object = build("{" + system + ", 'children': {'sparks': {" + system + "}}}");
    ParticleSystem& puff = *object.get<ParticleSystem>();
    const ParticleSystem& sparks = *object.find("sparks")->get<ParticleSystem>();
    runFor(0.2f);
    puff.pause();
    // Longer than the whole duration, so a system that kept running would have ended here.
    runFor(1);
    EXPECT_FALSE(sparks.isPlaying());
    puff.play();
    // 0.2 before the pause and 0.28 after it make 0.48 of playing time; the next 0.04 lead past
    // the end at 0.5.
    runFor(0.28f);
    EXPECT_TRUE(puff.isPlaying() && sparks.isPlaying());
    runFor(0.04f);
    EXPECT_FALSE(puff.isPlaying() || sparks.isPlaying());

    // Both systems have run out, so the child can play only if the parent's restart reached it. No
    // step runs before the checks: restart and stop must act at once.
    puff.restart();
    EXPECT_TRUE(sparks.isPlaying());
    puff.stop(true);
    EXPECT_FALSE(sparks.isPlaying());
}

TEST_F(WidgetsTest, ANineSlicedPictureLeavesOutItsMiddleOnlyWhenHollow) {
    constexpr Vec2 size{16, 9};
    for (const auto& [picture, hollow] : {std::pair{"GUI/vignette", true}, {"GUI/Buttons/blue", false}}) {
        Image& image = *build("{'size': [16, 9]}").add<Image>();
        image.sprite = Sprite::load(picture);
        ASSERT_EQ(image.sprite.picture()->hollow, hollow) << picture;
        PieceList painter;
        image.draw(painter);

        // The border is in the units of the size, ordered left, bottom, right, top. What it leaves
        // inside is the middle piece, whose area is missing from a hollow picture's sum.
        const auto [left, bottom, right, top] = image.sprite.picture()->border;
        const float middle = (size.x - left - right) * (size.y - bottom - top);
        float area = 0;
        for (const Rect& piece : painter.pieces) area += piece.size().x * piece.size().y;
        EXPECT_EQ(painter.pieces.size(), hollow ? 8 : 9) << picture;
        EXPECT_NEAR(area, size.x * size.y - (hollow ? middle : 0), 0.01f) << picture;
        // The image is centred on the origin, so it is the middle piece that covers this point.
        EXPECT_EQ(std::ranges::any_of(painter.pieces,
                                      [](const Rect& piece) {
                                          return piece.contains({0, 0});
                                      }),
                  !hollow)
            << picture;
    }
}

// What a picture hides of what lies below it is what it draws, not its clear edges nor a faint glow.
TEST_F(WidgetsTest, APictureShowsOnlyWhereItIsDrawn) {
    Bitmap block(10, 8);
    for (int y = 2; y < 6; ++y) {
        for (int x = 1; x < 4; ++x) block.at(x, y)[3] = 255;
    }
    block.at(9, 0)[3] = 40;  // A glow.
    const Sprite made = Sprite::fromBitmap(block, {5, 4});
    const Rect part = made.visiblePart();
    // Columns 1 to 3 of 10 are opaque, and the right edge is where column 4 begins, hence 0.4.
    EXPECT_NEAR(part.min.x, 0.1f, 1e-5f);
    EXPECT_NEAR(part.max.x, 0.4f, 1e-5f);
    EXPECT_NEAR(part.min.y, 0.25f, 1e-5f);  // Rows 2 to 5 of 8, counted down from the top.
    EXPECT_NEAR(part.max.y, 0.75f, 1e-5f);
    // A picture with nothing drawn yields an empty rectangle, not its full area.
    EXPECT_EQ(Sprite::fromBitmap(Bitmap(4, 4), {1, 1}).visiblePart().size(), Vec2{});

    // In the world, at its place and scale, mirrored.
    Object& holder = build("{'position': [2, 1], 'scale': [-2, 1, 1]}");
    SpriteRenderer& renderer = *holder.add<SpriteRenderer>();
    renderer.sprite = made;
    const Rect shown = renderer.visibleRect();
    // The sprite's size of 5 by 4 becomes 10 by 4 under the scale. Mirroring swaps the sides: the
    // edge at 0.4 lands leftmost, at 2 - 4 + 5 = 3, and the one at 0.1 rightmost, at 6.
    EXPECT_NEAR(shown.min.x, 2 - 0.4f * 10 + 5, 1e-4f);
    EXPECT_NEAR(shown.max.x, 2 - 0.1f * 10 + 5, 1e-4f);
    EXPECT_NEAR(shown.min.y, 1 + 0.25f * 4 - 2, 1e-4f);

    // A tower stands in the middle of a picture with room around it; a plain panel fills its own.
    const Rect tower = Sprite::load("Towers/sensible_tower/basic_idle_0").visiblePart();
    EXPECT_LT(tower.size().x, 0.6f);
    EXPECT_TRUE(tower.contains({0.5f, 0.5f}));
    EXPECT_EQ(Sprite::load("GUI/white").visiblePart().size(), Vec2(1, 1));
}

TEST_F(WidgetsTest, ABodyIsDrawnBetweenItsLastTwoSteps) {
    Object& ball = build("{'size': 0.5, 'RigidBody': {}, 'Image': {'color': '#ff0000'}}");
    ball.get<RigidBody>()->setVelocity({10, 0});
    step();
    ASSERT_FLOAT_EQ(ball.position().x, 0.2f);
    Bitmap picture = Screen::capture();
    // The body is already at 0.2, but is still drawn at its previous place, 0, covering -0.25 to
    // 0.25. Drawn at 0.2 it would cover -0.05 to 0.45, and both samples would come out the other
    // way round.
    EXPECT_EQ(seenAt(picture, {-0.2f, 0}), Color(1, 0, 0));
    EXPECT_EQ(seenAt(picture, {0.4f, 0}), Color::black());

    // Half a frame later the ball is drawn halfway, at 0.1, covering -0.15 to 0.35.
    engine->step(Engine::virtual_frame / 2);
    picture = Screen::capture();
    EXPECT_EQ(seenAt(picture, {-0.2f, 0}), Color::black());
    EXPECT_EQ(seenAt(picture, {0.3f, 0}), Color(1, 0, 0));
}

TEST_F(WidgetsTest, TheScreenShowsDepthChildOrderBlendingAndTheCanvasOnTop) {
    build(R"({'children': {
        'near': {'position': [0, 0, 2], 'size': 2, 'Image': {'color': '#ff0000'}},
        'far': {'position': [0, 0, 1], 'size': [12, 2], 'Image': {'color': '#0000ff'}},
        'beam': {'LineRenderer': {'points': [[3, -2], [3, 2]], 'width': 1, 'color': '#00ff00', 'additive': true, 'order': 1}},
        'canvas': {'position': [0, 0, -5], 'Canvas': {}, 'CanvasGroup': {'alpha': 0.5}, 'children': {
            'veil': {'position': [-3, 0], 'size': 2, 'Image': {'color': '#ff0000'}},
            'word': {'position': [0, 4], 'Text': {'text': '■', 'size': 2, 'font': 'Bold'}}}},
        'panel': {'Canvas': {'order': 1}, 'children': {
            'back': {'position': [6, -3, 1], 'size': 2, 'Image': {'color': '#00ff00'}},
            'front': {'position': [6, -3], 'size': 1, 'Image': {'color': '#808080', 'tints_children': true},
                'children': {'glow': {'size': 1, 'Image': {}}}}}}}})");
    // A hex colour can't exceed 1, so this one is set in code. The parent's grey tints it to 2 *
    // 0.5 = 1; clamping before the tint would leave 0.5.
    find("glow").get<Image>()->color = Color(2, 0, 0);
    const Bitmap picture = Screen::capture();
    ASSERT_FALSE(picture.empty());
    // The greater z is in front, although 'far' comes later among the children.
    EXPECT_EQ(seenAt(picture, {0, 0}), Color(1, 0, 0));
    EXPECT_EQ(seenAt(picture, {3, 0}), Color(0, 1, 1));
    // The canvas covers the world despite its z of -5, and its alpha of 0.5 mixes the red veil
    // evenly with the blue below.
    EXPECT_EQ(seenAt(picture, {-3, 0}), Color(0.5f, 0, 0.5f));
    EXPECT_EQ(seenAt(picture, {0, 4}), Color(0.5f, 0.5f, 0.5f));
    EXPECT_EQ(seenAt(picture, {0, -4}), Color::black());
    // Within a canvas the child order decides, not z: 'front' covers 'back' from 5.5 to 6.5, and
    // beyond that 'back' shows, as at 6.75.
    EXPECT_EQ(seenAt(picture, {6, -3}), Color(1, 0, 0));
    EXPECT_EQ(seenAt(picture, {6.75f, -3}), Color(0, 1, 0));
}

}  // namespace
}  // namespace ombrevale
