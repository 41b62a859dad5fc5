/*
 * Simulates and draws short-lived particles held by value in one vector. Play resets the cycle and
 * emits the opening burst; Update then passes each frame's time to Simulate, which ages and
 * compacts the vector before Emit appends to it. CullBounds and Draw only read the particles, and
 * Draw works out colour and size from age over lifetime. Of the two state flags, playing_ outlasts
 * emitting_ until the vector is empty.
 */
#include "engine/render/ParticleSystem.h"

#include <SDL.h>

#include <cmath>

#include "engine/core/ClassRegistry.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

ENGINE_REGISTER_CLASS(engine::ParticleSystem);

namespace engine {
namespace {
// Clamps first, since converting an out-of-range float to Uint8 is undefined; the added 0.5 rounds
// to nearest, so 0.5 gives 128.
Uint8 Channel(float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

std::shared_ptr<Sprite> DefaultDot() {
  // Built on first use and then shared. A failed surface is remembered as null too, so it is not
  // tried again.
  static std::shared_ptr<Sprite> dot = [] {
    constexpr int N = 32;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, N, N, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return std::shared_ptr<Sprite>();
    for (int y = 0; y < N; ++y) {
      auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch);
      for (int x = 0; x < N; ++x) {
        float u = (x + 0.5f) / N * 2 - 1, v = (y + 0.5f) / N * 2 - 1;
        float d = std::sqrt(u * u + v * v);
        float a = std::clamp(1.0f - d, 0.0f, 1.0f);
        // Smoothstep easing of the opacity, which reaches 0 at the inscribed circle: 0.5 stays
        // 0.5, but 0.25 drops to about 0.16.
        a = a * a * (3 - 2 * a);
        row[x] = (static_cast<uint32_t>(a * 255.0f + 0.5f) << 24) | 0xffffff;
      }
    }
    return Sprite::FromSurface(s, {0.5f, 0.5f}, static_cast<float>(N));
  }();
  return dot;
}
}  // namespace

void ParticleSystem::Fields(FieldVisitor& v) {
  Renderer::Fields(v);
  v("duration", duration);
  v("looping", looping);
  v("playOnAwake", playOnAwake);
  v("startLifetime", startLifetime);
  v("startSpeed", startSpeed);
  v("startSize", startSize);
  v("startRotation", startRotation);
  v("angularVelocity", angularVelocity);
  v("startColor", startColor);
  v("endColor", endColor);
  v("endSizeMultiplier", endSizeMultiplier);
  v("gravityModifier", gravityModifier);
  v("rateOverTime", rateOverTime);
  v("burstCount", burstCount);
  v("shapeRadius", shapeRadius);
  v("direction", direction);
  v("spreadAngle", spreadAngle);
  v("maxParticles", maxParticles);
  v("sprite", sprite);
}

// From the run's one random source, so a seeded run scatters its particles the same way.
float ParticleSystem::Range(Vector2 r) { return Random::Range(r.x, r.y); }

void ParticleSystem::Awake() {
  if (playOnAwake) Play();
}

// Leaves particles in flight alone, so a second call while playing adds another burst to them.
void ParticleSystem::Play() {
  playing_ = true;
  emitting_ = true;
  cycleTime_ = 0;
  emitDebt_ = 0;
  Emit(burstCount);
}

void ParticleSystem::Stop(bool clear) {
  playing_ = false;
  emitting_ = false;
  if (clear) particles_.clear();
}

// Once maxParticles is reached the rest of n is dropped, not queued; zero or negative n emits
// nothing.
void ParticleSystem::Emit(int n) {
  Vector3 origin = transform()->position();
  float turn = transform()->rotation();
  for (int i = 0; i < n && static_cast<int>(particles_.size()) < maxParticles; ++i) {
    Particle p;
    p.position = {origin.x, origin.y};
    if (shapeRadius > 0) {
      float a = Range({0, 2 * Mathf::PI});
      // The square root spreads points evenly over the disc's area, where a uniform radius would
      // crowd the centre: a draw of 0.25 lands at half the radius.
      float r = shapeRadius * std::sqrt(Range({0, 1}));
      p.position += Vector2{std::cos(a) * r, std::sin(a) * r};
    }
    float dir = (direction + turn + Range({-spreadAngle * 0.5f, spreadAngle * 0.5f})) * Mathf::Deg2Rad;
    float speed = Range(startSpeed);
    p.velocity = {std::cos(dir) * speed, std::sin(dir) * speed};
    p.age = 0;
    // Draw divides by the lifetime, so it must stay above zero.
    p.lifetime = std::max(0.001f, Range(startLifetime));
    p.size = Range(startSize);
    p.rotation = Range(startRotation);
    p.spin = Range(angularVelocity);
    particles_.push_back(p);
  }
}

void ParticleSystem::Update() { Simulate(Time::deltaTime()); }

void ParticleSystem::Simulate(float dt) {
  if (dt < 0) dt = 0;
  // Age and move what is in flight first, so that what is emitted below starts at age 0.
  size_t out = 0;
  // Compacts in place: survivors slide down over the expired ones in their old order, and the
  // resize cuts off the tail.
  for (size_t i = 0; i < particles_.size(); ++i) {
    Particle p = particles_[i];
    p.age += dt;
    if (p.age >= p.lifetime) continue;
    p.velocity.y -= 9.81f * gravityModifier * dt;
    p.position += p.velocity * dt;
    p.rotation += p.spin * dt;
    particles_[out++] = p;
  }
  particles_.resize(out);

  if (playing_ && emitting_ && dt > 0) {
    float step = dt;
    // Splits a long step where a cycle ends, so each new cycle gets its burst. Looping with
    // duration 1, cycleTime_ 0.75 and dt 0.5, the first pass uses 0.25 and restarts the cycle, and
    // the second uses the remaining 0.25.
    while (step > 0 && emitting_) {
      float left = std::max(0.0f, duration - cycleTime_);
      float use = std::min(step, left);
      emitDebt_ += rateOverTime * use;
      // Whole particles are emitted and the fraction is carried over: at rate 10 and 0.016 s a
      // frame, 0.16 is owed each time, so the first one appears on the seventh frame.
      int n = static_cast<int>(emitDebt_);
      if (n > 0) {
        emitDebt_ -= static_cast<float>(n);
        Emit(n);
      }
      cycleTime_ += use;
      step -= use;
      if (cycleTime_ >= duration) {
        if (looping && duration > 0) {
          cycleTime_ = 0;
          Emit(burstCount);
        } else {
          emitting_ = false;
        }
      }
      if (use <= 0 && !looping) break;
    }
  }
  // Checked after emission, so particles made in this very step keep the system playing.
  if (playing_ && !emitting_ && particles_.empty()) playing_ = false;
}

bool ParticleSystem::CullBounds(Rect2D& out) const {
  if (particles_.empty()) return false;
  // Starts from a real particle, so that no other point can widen the bounds.
  out = {particles_[0].position, particles_[0].position};
  float pad = 0;
  for (auto& p : particles_) {
    out.Encapsulate(p.position);
    // Pads by the whole size at its larger end. A square sprite's corner lies about 0.71 of its
    // size from the centre, so it stays inside at any rotation.
    pad = std::max(pad, p.size * std::max(1.0f, endSizeMultiplier));
  }
  out.min -= Vector2{pad, pad};
  out.max += Vector2{pad, pad};
  return true;
}

void ParticleSystem::Draw(DrawContext& ctx) {
  if (particles_.empty()) return;
  std::shared_ptr<Sprite> sp = sprite ? sprite : DefaultDot();
  if (!sp) return;
  SDL_Texture* tex = sp->Texture(ctx.renderer);
  if (!tex) return;
  // Clears modulation left by an earlier draw of this texture; the tint comes from the vertex
  // colours alone.
  SDL_SetTextureColorMod(tex, 255, 255, 255);
  SDL_SetTextureAlphaMod(tex, 255);
  SDL_Surface* surf = sp->surface();
  // Texture coordinates are fractions of the whole surface: a region starting 64 pixels into a
  // 256-pixel width has u0 = 0.25.
  float u0 = static_cast<float>(sp->regionX()) / surf->w, v0 = static_cast<float>(sp->regionY()) / surf->h;
  float u1 = static_cast<float>(sp->regionX() + sp->width()) / surf->w;
  float v1 = static_cast<float>(sp->regionY() + sp->height()) / surf->h;
  float aspect = sp->height() > 0 ? static_cast<float>(sp->width()) / sp->height() : 1;

  std::vector<SDL_Vertex> verts;
  std::vector<int> idx;
  verts.reserve(particles_.size() * 4);
  idx.reserve(particles_.size() * 6);
  for (auto& p : particles_) {
    float t = p.age / p.lifetime;
    Color c{startColor.r + (endColor.r - startColor.r) * t, startColor.g + (endColor.g - startColor.g) * t,
            startColor.b + (endColor.b - startColor.b) * t, startColor.a + (endColor.a - startColor.a) * t};
    SDL_Color col{Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)};
    // Linear in t: size 0.2 with multiplier 3 is 0.4 at half the lifetime.
    float size = p.size * (1 + (endSizeMultiplier - 1) * t);
    float hw = size * 0.5f * aspect, hh = size * 0.5f;
    float a = p.rotation * Mathf::Deg2Rad, ca = std::cos(a), sa = std::sin(a);
    int base = static_cast<int>(verts.size());
    // The corners are in world units with y up, while v runs down the picture, so the +hh corners
    // pair with v0.
    const Vector2 corners[4] = {{-hw, hh}, {hw, hh}, {hw, -hh}, {-hw, -hh}};
    const SDL_FPoint uv[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
    for (int k = 0; k < 4; ++k) {
      Vector2 w{p.position.x + corners[k].x * ca - corners[k].y * sa,
                p.position.y + corners[k].x * sa + corners[k].y * ca};
      Vector2 px = ctx.ToPixel(w);
      verts.push_back({{px.x, px.y}, col, uv[k]});
    }
    // Two triangles share the diagonal from corner 0 to corner 2; base shifts the indices to this
    // particle's four vertices.
    idx.insert(idx.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  }
  SDL_RenderGeometry(ctx.renderer, tex, verts.data(), static_cast<int>(verts.size()), idx.data(),
                     static_cast<int>(idx.size()));
}

}  // namespace engine
