#pragma once

#include "platform/widgets/Image.h"

namespace Nimbus {

/// A regular polygon or a radar chart, filled or as a ring, whose hits follow its outline.
class NBUIPolygon : public Image, public HitFilter {
public:
    static void Describe(Fields& fields);

    void DrawPolygon(int _sides);
    void DrawPolygon(int _sides, std::vector<float> _VerticesDistances);
    void DrawPolygon(int _sides, std::vector<float> _VerticesDistances, float _rotation);
    /// Against the outline of the last mesh, whatever `cutRaycast` says.
    bool ScreenPointContained(Vector2 screenPoint, const Camera& eventCamera) const;
    bool AcceptsHit(Vector2 screenPoint, const Camera& camera) const override;

    int sides = 3;
    std::vector<float> VerticesDistances{0, 0, 0};
    float rotation = 0;
    bool fill = true;
    float thickness = 5;
    float fillPercent = 1;
    bool cutRaycast = true;
    float size = 0;
    std::vector<Vector2> outterVertices;
    std::vector<Vector2> innerVertices;

protected:
    void OnStarted() override;
    void OnResized() override;
    void OnBuildMesh(Geometry& mesh) override;

private:
    void Resize();
};

} // namespace Nimbus
