// Draws the Orvo emblem (the shapes of orvo.svg) into a PNG of the given size, so that the
// installed icon sizes need no image tool at build time.
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// Colour is kept unmultiplied by alpha, which is why Over divides its mix by the resulting alpha.
struct Rgba {
    float r, g, b, a;
};

// Coverage of each shape at a point of the 256 x 256 design, with a one-pixel soft edge.
float Edge(float distanceInside, float pixel) {
    // A point on the outline gets 0.5; half an output pixel inside gives 1, half a pixel outside
    // 0.
    return std::clamp(distanceInside / pixel + 0.5f, 0.0f, 1.0f);
}

float RoundedSquare(float x, float y, float pixel) {
    // 120 is half the side and 48 the corner radius. At (248, 128) qx is 48 and qy is -72, so
    // outside is 48 + 0 - 48 = 0, on the edge.
    float qx = std::fabs(x - 128.0f) - (120.0f - 48.0f);
    float qy = std::fabs(y - 128.0f) - (120.0f - 48.0f);
    float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) +
                    std::min(std::max(qx, qy), 0.0f) - 48.0f;
    return Edge(-outside, pixel);
}

float Ring(float x, float y, float pixel) {
    // Distance from the circle of radius 78; with the half width of 11 the band spans radii 67 to
    // 89.
    float d = std::fabs(std::hypot(x - 128.0f, y - 128.0f) - 78.0f);
    return Edge(11.0f - d, pixel);
}

float Diamond(float x, float y, float pixel) {
    // Dividing by the root of two turns the excess of |x| + |y| into perpendicular distance, so
    // this edge is as soft as the others.
    float d = (std::fabs(x - 128.0f) + std::fabs(y - 128.0f) - 44.0f) / std::sqrt(2.0f);
    return Edge(-d, pixel);
}

float Spark(float x, float y, float pixel) {
    const float centres[3][2] = {{128.0f, 30.0f}, {212.9f, 177.0f}, {43.1f, 177.0f}};
    float best = 0.0f;
    for (const auto& c : centres) {
        best = std::max(best, Edge(12.0f - std::hypot(x - c[0], y - c[1]), pixel));
    }
    return best;
}

Rgba Over(Rgba below, Rgba above, float coverage) {
    float a = above.a * coverage;
    float outA = a + below.a * (1.0f - a);
    // Nothing visible in either layer; returning here avoids dividing by zero in mix.
    if (outA <= 0.0f) return {0, 0, 0, 0};
    auto mix = [&](float top, float bottom) {
        return (top * a + bottom * below.a * (1.0f - a)) / outA;
    };
    return {mix(above.r, below.r), mix(above.g, below.g), mix(above.b, below.b), outA};
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: IconPainter SIZE OUT.png\n");
        return 2;
    }
    const int size = std::atoi(argv[1]);
    // Also refuses text that is not a number, for which atoi returns 0.
    if (size < 16 || size > 1024) {
        std::fprintf(stderr, "IconPainter: size must be 16 to 1024\n");
        return 2;
    }
    const float pixel = 256.0f / static_cast<float>(size);
    std::vector<unsigned char> image(static_cast<size_t>(size) * size * 4);
    for (int py = 0; py < size; ++py) {
        for (int px = 0; px < size; ++px) {
            // Samples at pixel centres: at size 16 a pixel spans 16 design units, so column 0
            // samples x = 8.
            float x = (static_cast<float>(px) + 0.5f) * pixel;
            float y = (static_cast<float>(py) + 0.5f) * pixel;
            Rgba c{0, 0, 0, 0};
            // Painted back to front, so later shapes cover earlier ones.
            c = Over(c, {0.082f, 0.082f, 0.122f, 1.0f}, RoundedSquare(x, y, pixel));
            c = Over(c, {0.0f, 1.0f, 1.0f, 1.0f}, Ring(x, y, pixel));
            c = Over(c, {1.0f, 0.165f, 0.165f, 1.0f}, Diamond(x, y, pixel));
            c = Over(c, {0.62f, 0.99f, 1.0f, 1.0f}, Spark(x, y, pixel));
            // Rows are packed without padding, matching the stride of size * 4 passed to
            // stbi_write_png.
            unsigned char* out = &image[(static_cast<size_t>(py) * size + px) * 4];
            out[0] = static_cast<unsigned char>(std::lround(c.r * 255.0f));
            out[1] = static_cast<unsigned char>(std::lround(c.g * 255.0f));
            out[2] = static_cast<unsigned char>(std::lround(c.b * 255.0f));
            out[3] = static_cast<unsigned char>(std::lround(c.a * 255.0f));
        }
    }
    if (!stbi_write_png(argv[2], size, size, 4, image.data(), size * 4)) {
        std::fprintf(stderr, "IconPainter: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
