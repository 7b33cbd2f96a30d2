#include "platform/texture_cache.h"

#include <SDL_opengl.h>
#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

#include "platform/log.h"
#include "platform/png_reader.h"

namespace qv {
namespace {

// Smaller levels would blend the neighbours in an atlas into one another.
constexpr int kLastMipLevel = 2;
// Leans towards the larger level, which keeps ink lines crisp.
constexpr float kMipBias = -0.5f;
// Pictures are baked for a screen 1080 pixels wide.
constexpr float kSmallWindowWidth = 600;
// Converting an atlas a strip at a time spares a second copy of it.
constexpr int kStripRows = 32;
// Software OpenGL keeps textures on the heap. Blocks this large go straight back to the system;
// left to itself, malloc raises the limit and keeps the room of every atlas it has ever freed.
constexpr int kLargeBlockBytes = 1 << 20;
// Strips on their way to the card, few enough that the pictures of a scene are never in memory
// whole. The picture served first may run this far ahead, which covers the while that the card
// takes to make room for a large one; read rows wait for the thread that readies them.
constexpr std::size_t kQueuedStrips = 24;
constexpr std::size_t kQueuedRows = 2;
// How long a frame that does not wait for its pictures spends handing their strips to the card,
// half of one at sixty frames a second.
constexpr auto kHandingTime = std::chrono::milliseconds(8);

SDL_BlendMode PremultipliedBlend() {
  constexpr auto kRest = SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA;
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, kRest, SDL_BLENDOPERATION_ADD,
                                    SDL_BLENDFACTOR_ONE, kRest, SDL_BLENDOPERATION_ADD);
}

bool CanMipmap(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  return SDL_GetRendererInfo(renderer, &info) == 0 && std::string_view(info.name) == "opengl" &&
         SDL_GL_ExtensionSupported("GL_ARB_framebuffer_object") &&
         SDL_GL_ExtensionSupported("GL_ARB_texture_non_power_of_two");
}

template <class Function>
Function* GlFunction(const char* name) {
  return reinterpret_cast<Function*>(SDL_GL_GetProcAddress(name));
}

// SDL knows nothing of mipmaps, but leaves a texture alone once it has made it. So while this
// lives the texture is OpenGL's current one, to be changed behind SDL's back.
class BoundTexture {
 public:
  explicit BoundTexture(SDL_Texture* texture) : texture_(texture) {
    SDL_GL_BindTexture(texture, nullptr, nullptr);
  }
  ~BoundTexture() { SDL_GL_UnbindTexture(texture_); }

 private:
  SDL_Texture* texture_;
};

// Done before the texture is filled: a driver that adds levels later copies the whole of it.
void ReserveMipmaps(SDL_Texture* texture, glm::ivec2 size, int lastLevel) {
  const BoundTexture bound(texture);
  const auto setInt = GlFunction<decltype(glTexParameteri)>("glTexParameteri");
  const auto setFloat = GlFunction<decltype(glTexParameterf)>("glTexParameterf");
  const auto allocate = GlFunction<decltype(glTexImage2D)>("glTexImage2D");
  setInt(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, lastLevel);
  setInt(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  setFloat(GL_TEXTURE_2D, GL_TEXTURE_LOD_BIAS, kMipBias);
  // Shrinking it first gives back the storage that SDL asked for.
  allocate(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  for (int level = 0; level <= lastLevel; ++level, size /= 2) {
    allocate(GL_TEXTURE_2D, level, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  }
}

// Whole rows of a picture.
struct Strip {
  int top = 0;
  glm::ivec2 size{0, 0};
  std::vector<Color> pixels;
};

// Averages each square of four pixels, which are premultiplied or have had their colour bled
// outwards by the baker. An odd edge is dropped.
Strip Halved(const Strip& strip) {
  Strip half{strip.top / 2, strip.size / 2, {}};
  half.pixels.resize(half.size.x * half.size.y);
  constexpr int kChannels = sizeof(Color);
  for (int y = 0; y < half.size.y; ++y) {
    const auto* upper = reinterpret_cast<const Uint8*>(&strip.pixels[2 * y * strip.size.x]);
    const Uint8* lower = upper + strip.size.x * kChannels;
    auto* out = reinterpret_cast<Uint8*>(&half.pixels[y * half.size.x]);
    for (int i = 0; i < half.size.x * kChannels; ++i) {
      const int left = i / kChannels * 2 * kChannels + i % kChannels;
      const int right = left + kChannels;
      out[i] =
          static_cast<Uint8>((upper[left] + upper[right] + lower[left] + lower[right] + 2) / 4);
    }
  }
  return half;
}

// The same rows at every level that the card keeps, the largest first.
using Levels = std::vector<Strip>;

// Turns whole rows of a picture into what the card is given: premultiplied where it blends so,
// halved for a small window, and shrunk again for each further level.
Levels Finish(Strip strip, bool premultiply, int skippedLevels, int lastLevel) {
  if (premultiply) {
    for (Color& pixel : strip.pixels) {
      if (pixel.a < 255) pixel = pixel.a == 0 ? Color{0, 0, 0, 0} : Premultiplied(pixel);
    }
  }
  for (int level = 0; level < skippedLevels; ++level) strip = Halved(strip);
  Levels levels;
  levels.push_back(std::move(strip));
  for (int level = 1; level <= lastLevel; ++level) levels.push_back(Halved(levels.back()));
  return levels;
}

void Upload(SDL_Texture* texture, const Levels& levels) {
  const Strip& largest = levels.front();
  const SDL_Rect rows{0, largest.top, largest.size.x, largest.size.y};
  SDL_UpdateTexture(texture, &rows, largest.pixels.data(), rows.w * sizeof(Color));
  if (levels.size() == 1) return;
  // By hand, because software OpenGL takes longer over glGenerateMipmap than over all the rest.
  const BoundTexture bound(texture);
  GlFunction<decltype(glPixelStorei)>("glPixelStorei")(GL_UNPACK_ROW_LENGTH, 0);
  const auto fill = GlFunction<decltype(glTexSubImage2D)>("glTexSubImage2D");
  for (std::size_t level = 1; level < levels.size(); ++level) {
    const Strip& strip = levels[level];
    fill(GL_TEXTURE_2D, static_cast<GLint>(level), 0, strip.top, strip.size.x, strip.size.y,
         GL_RGBA, GL_UNSIGNED_BYTE, strip.pixels.data());
  }
}

// Strips on their way from the decoding threads to the one thread that may speak to the card.
class StripQueue {
 public:
  struct Piece {
    int job;
    Levels levels;
  };

  StripQueue(int producers, std::size_t capacity) : producers_(producers), capacity_(capacity) {}

  // False once the consumer has stopped listening.
  bool Push(Piece piece) {
    std::unique_lock lock(mutex_);
    room_.wait(lock, [&] { return pieces_.size() < capacity_ || closed_; });
    if (closed_) return false;
    pieces_.push_back(std::move(piece));
    ready_.notify_one();
    return true;
  }

  // Each producer calls it once, with what it failed with, if anything.
  void Finish(std::exception_ptr failure) {
    const std::lock_guard lock(mutex_);
    if (failure && !failure_) failure_ = failure;
    --producers_;
    ready_.notify_one();
  }

  // Nothing once every producer has finished, or the queue is closed. Throws what a producer
  // failed with.
  std::optional<Piece> Pop() {
    std::unique_lock lock(mutex_);
    ready_.wait(lock, [&] { return !pieces_.empty() || producers_ == 0 || failure_ || closed_; });
    if (failure_) std::rethrow_exception(failure_);
    if (pieces_.empty() || closed_) return std::nullopt;
    Piece piece = std::move(pieces_.front());
    pieces_.pop_front();
    room_.notify_one();
    return piece;
  }

  // Lets go of whoever waits on it, for good.
  void Close() {
    const std::lock_guard lock(mutex_);
    closed_ = true;
    room_.notify_all();
    ready_.notify_all();
  }

 private:
  std::mutex mutex_;
  std::condition_variable ready_, room_;
  std::deque<Piece> pieces_;
  int producers_;
  std::size_t capacity_;
  std::exception_ptr failure_;
  bool closed_ = false;
};

// Strips ready for the card, kept apart by picture, so that the thread that owns the card can
// serve first the picture with the most still to come, which the others would otherwise wait for.
class ReadyStrips {
 public:
  ReadyStrips(std::vector<int> strips, int producers)
      : waiting_(strips.size()), stripsLeft_(std::move(strips)), producers_(producers) {}

  // False once the consumer has stopped listening. Only the picture served first may run ahead;
  // the others wait with a strip ready.
  bool Push(int job, Levels levels) {
    std::unique_lock lock(mutex_);
    room_.wait(lock, [&] { return waiting_[job].size() < RoomFor(job) || closed_; });
    if (closed_) return false;
    waiting_[job].push_back(std::move(levels));
    ready_.notify_one();
    return true;
  }

  // Each producer calls it once, with what it failed with, if anything.
  void Finish(std::exception_ptr failure) {
    const std::lock_guard lock(mutex_);
    if (failure && !failure_) failure_ = failure;
    --producers_;
    ready_.notify_one();
  }

  // Nothing once every producer has finished, or the queue is closed, or, unless `wait`, while
  // no strip is ready. Throws what a producer failed with.
  std::optional<StripQueue::Piece> Pop(bool wait) {
    std::unique_lock lock(mutex_);
    const auto any = [&] {
      return std::ranges::any_of(waiting_, [](auto& w) { return !w.empty(); });
    };
    if (wait) ready_.wait(lock, [&] { return any() || producers_ == 0 || failure_ || closed_; });
    if (failure_) std::rethrow_exception(failure_);
    int job = -1;
    for (int i = 0; i < std::ssize(waiting_); ++i) {
      if (!waiting_[i].empty() && (job < 0 || stripsLeft_[i] > stripsLeft_[job])) job = i;
    }
    if (job < 0 || closed_) return std::nullopt;
    StripQueue::Piece piece{job, std::move(waiting_[job].front())};
    waiting_[job].pop_front();
    --stripsLeft_[job];
    room_.notify_all();
    return piece;
  }

  // True once every strip has been served.
  bool Finished() {
    const std::lock_guard lock(mutex_);
    return producers_ == 0 && std::ranges::all_of(waiting_, [](auto& w) { return w.empty(); });
  }

  // Lets go of whoever waits on it, for good.
  void Close() {
    const std::lock_guard lock(mutex_);
    closed_ = true;
    room_.notify_all();
    ready_.notify_all();
  }

 private:
  std::size_t RoomFor(int job) const {
    const bool longest = std::ranges::max_element(stripsLeft_) - stripsLeft_.begin() == job;
    return longest ? kQueuedStrips : 1;
  }

  std::mutex mutex_;
  std::condition_variable ready_, room_;
  std::vector<std::deque<Levels>> waiting_;
  std::vector<int> stripsLeft_;
  int producers_;
  std::exception_ptr failure_;
  bool closed_ = false;
};

glm::ivec2 SizeOf(SDL_Texture* texture) {
  glm::ivec2 size{0, 0};
  SDL_QueryTexture(texture, nullptr, nullptr, &size.x, &size.y);
  return size;
}

}  // namespace

TextureCache::TextureCache(SDL_Renderer* renderer)
    : renderer_(renderer),
      canMipmap_(CanMipmap(renderer)),
      premultiplies_(SDL_SetRenderDrawBlendMode(renderer, PremultipliedBlend()) == 0) {
  if (!premultiplies_) SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
}

TextureCache::~TextureCache() = default;

void TextureCache::FitTo(float viewportWidth) { smallWindow_ = viewportWidth <= kSmallWindowWidth; }

bool TextureCache::IsCurrent(const Texture& texture) const {
  const auto entry = entries_.find(texture.id);
  return entry != entries_.end() && entry->second.copy &&
         entry->second.revision == texture.revision && entry->second.halved == Halves(texture);
}

bool TextureCache::Halves(const Texture& texture) const { return smallWindow_ && texture.halvable; }

TextureCache::Layout TextureCache::LayoutOf(const Texture& texture, glm::ivec2 size) const {
  const bool shrinks = std::min(size.x, size.y) >> kLastMipLevel > 0;
  const int skippedLevels = shrinks && Halves(texture) ? 1 : 0;
  const bool mipmaps = texture.mipmaps && canMipmap_;
  return {size, skippedLevels, shrinks && mipmaps ? kLastMipLevel - skippedLevels : 0};
}

bool TextureCache::Prepare(const DrawList& frame, bool wait) {
  // What the frame shows is looked at again once the last pictures are in.
  if (loading_ && !GoOnLoading(wait)) return false;
  wanted_.clear();
  const auto want = [&](const Texture* texture) {
    if (texture && !IsCurrent(*texture) && std::ranges::find(wanted_, texture) == wanted_.end()) {
      wanted_.push_back(texture);
    }
  };
  for (const Batch& batch : frame.batches) want(batch.texture);
  // With time to spare, what is soon to be shown is loaded too.
  if (!wait) std::ranges::for_each(frame.hidden, want);
  // Pictures go first, so that bitmaps are copied while they decode.
  const auto bitmaps =
      std::ranges::partition(wanted_, [](const Texture* t) { return bool(t->png); });
  const std::span<const Texture* const> pngs(wanted_.begin(), bitmaps.begin());
  if (pngs.empty()) {
    for (const Texture* texture : bitmaps) LoadBitmap(*texture);
    return true;
  }
  loading_ = std::make_unique<Loading>(*this, pngs);
  return GoOnLoading(wait, {bitmaps.begin(), bitmaps.end()});
}

SDL_Texture* TextureCache::Get(const Texture& texture) {
  if (loading_) GoOnLoading(true);
  if (IsCurrent(texture)) return entries_[texture.id].copy.get();
  if (texture.png) {
    const Texture* only[] = {&texture};
    loading_ = std::make_unique<Loading>(*this, only);
    GoOnLoading(true);
    return entries_[texture.id].copy.get();
  }
  return LoadBitmap(texture);
}

SDL_Texture* TextureCache::LoadBitmap(const Texture& texture) {
  const std::shared_ptr<const Bitmap> bitmap = texture.pixels();
  if (!bitmap || bitmap->pixels.empty()) return nullptr;
  Entry& entry = entries_[texture.id];
  entry.halved = Halves(texture);
  const Layout layout = LayoutOf(texture, {bitmap->width, bitmap->height});
  Allocate(entry, layout);
  for (int top = 0; top < bitmap->height; top += kStripRows) {
    Strip strip{top, {bitmap->width, std::min(kStripRows, bitmap->height - top)}, {}};
    const auto first = bitmap->pixels.begin() + top * bitmap->width;
    strip.pixels.assign(first, first + strip.size.x * strip.size.y);
    Upload(entry.copy.get(),
           Finish(std::move(strip), premultiplies_, layout.skippedLevels, layout.lastLevel));
  }
  entry.revision = texture.revision;
  return entry.copy.get();
}

void TextureCache::Allocate(Entry& entry, const Layout& layout) {
  const glm::ivec2 size = layout.size >> layout.skippedLevels;
  if (entry.copy && SizeOf(entry.copy.get()) == size) return;
  entry.copy.reset();
  entry.copy.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                     size.x, size.y));
  SDL_Texture* copy = entry.copy.get();
  if (!copy) {
    throw FatalError(fmt::format("The graphics card cannot hold a picture of {} by {}: {}.", size.x,
                                 size.y, SDL_GetError()));
  }
  SDL_SetTextureScaleMode(copy, SDL_ScaleModeLinear);
  SDL_SetTextureBlendMode(copy, premultiplies_ ? PremultipliedBlend() : SDL_BLENDMODE_BLEND);
  if (layout.lastLevel > 0) ReserveMipmaps(copy, size, layout.lastLevel);
}

// Each picture is read by one thread while another readies its strips for the card, a few
// pictures at once, and the thread that owns the card hands it the strips as they come.
class TextureCache::Loading {
 public:
  Loading(TextureCache& cache, std::span<const Texture* const> textures) : cache_(cache) {
    jobs_.reserve(textures.size());
    std::vector<int> strips;
    for (const Texture* texture : textures) {
      Job& job = jobs_.emplace_back(texture->id, &cache.entries_[texture->id], texture->revision,
                                    texture->png());
      job.reader = std::make_unique<PngReader>(job.bytes);
      job.layout = cache.LayoutOf(*texture, {job.reader->width(), job.reader->height()});
      job.entry->halved = cache.Halves(*texture);
      // Its old pixels are about to be overwritten, so until they are all in it is out of date.
      job.entry->revision = texture->revision - 1;
      strips.push_back((job.layout.size.y + kStripRows - 1) / kStripRows);
    }
    const int lanes = std::clamp(static_cast<int>(std::thread::hardware_concurrency()) / 2, 1,
                                 static_cast<int>(jobs_.size()));
    ready_ = std::make_unique<ReadyStrips>(std::move(strips), lanes);
    for (int lane = 0; lane < lanes; ++lane) {
      read_.push_back(std::make_unique<StripQueue>(1, kQueuedRows));
    }
    for (const auto& queue : read_) {
      threads_.emplace_back([this, &queue] { ReadPictures(*queue); });
      threads_.emplace_back([this, &queue] { ReadyForTheCard(*queue); });
    }
  }

  // Finished or not, the threads are let go before they are waited for.
  ~Loading() {
    for (const auto& queue : read_) queue->Close();
    ready_->Close();
    threads_.clear();
  }

  bool Fills(std::uint64_t id) const {
    return std::ranges::any_of(jobs_, [id](const Job& job) { return job.id == id; });
  }

  // Room on the card is made when a picture's first strip comes, and bitmaps are copied while
  // none is ready. Throws what a thread failed with.
  bool GoOn(bool wait, std::span<const Texture* const> bitmaps) {
    const auto until = std::chrono::steady_clock::now() + kHandingTime;
    for (auto bitmap = bitmaps.begin();;) {
      if (!wait && std::chrono::steady_clock::now() > until) return false;
      std::optional<StripQueue::Piece> piece = ready_->Pop(wait && bitmap == bitmaps.end());
      if (piece) {
        Job& job = jobs_[piece->job];
        if (!std::exchange(job.allocated, true)) cache_.Allocate(*job.entry, job.layout);
        Upload(job.entry->copy.get(), piece->levels);
      } else if (bitmap != bitmaps.end()) {
        cache_.LoadBitmap(**bitmap++);
      } else if (ready_->Finished()) {
        break;
      } else {
        return false;
      }
    }
    for (Job& job : jobs_) job.entry->revision = job.revision;
    return true;
  }

 private:
  struct Job {
    std::uint64_t id;
    Entry* entry;
    int revision;
    std::string bytes;
    std::unique_ptr<PngReader> reader;
    Layout layout;
    bool allocated = false;
  };

  void ReadAll(StripQueue& out) {
    for (int i = nextJob_++; i < std::ssize(jobs_); i = nextJob_++) {
      Job& job = jobs_[i];
      for (int top = 0; top < job.layout.size.y; top += kStripRows) {
        Strip strip{top, {job.layout.size.x, std::min(kStripRows, job.layout.size.y - top)}, {}};
        strip.pixels.resize(strip.size.x * strip.size.y);
        job.reader->Read(strip.pixels);
        Levels rows;
        rows.push_back(std::move(strip));
        if (!out.Push({i, std::move(rows)})) return;
      }
      // Read to the end, so its file can go while the others are read.
      job.reader.reset();
      job.bytes = std::string();
    }
  }

  void ReadPictures(StripQueue& out) {
    try {
      ReadAll(out);
      out.Finish(nullptr);
    } catch (...) {
      out.Finish(std::current_exception());
    }
  }

  void ReadyForTheCard(StripQueue& in) {
    try {
      while (std::optional<StripQueue::Piece> rows = in.Pop()) {
        const Layout& layout = jobs_[rows->job].layout;
        if (!ready_->Push(rows->job, Finish(std::move(rows->levels.front()), cache_.premultiplies_,
                                            layout.skippedLevels, layout.lastLevel))) {
          break;
        }
      }
      ready_->Finish(nullptr);
    } catch (...) {
      ready_->Finish(std::current_exception());
    }
    in.Close();
  }

  TextureCache& cache_;
  std::vector<Job> jobs_;
  std::unique_ptr<ReadyStrips> ready_;
  std::vector<std::unique_ptr<StripQueue>> read_;
  std::atomic<int> nextJob_ = 0;
  std::vector<std::jthread> threads_;
};

bool TextureCache::GoOnLoading(bool wait, std::span<const Texture* const> bitmaps) {
  try {
    if (!loading_->GoOn(wait, bitmaps)) return false;
  } catch (...) {
    // What was half loaded stays out of date, and is loaded afresh when next wanted.
    loading_.reset();
    throw;
  }
  loading_.reset();
  // The strips' room goes back to the system too, or each thread's heap would keep some of it.
  malloc_trim(0);
  return true;
}

void TextureCache::ReleaseUnused(const DrawList& frame, Uint64 milliseconds) {
  bool hasNew = false;
  const auto see = [&](const Texture* texture) {
    if (!texture) return;
    const auto [entry, isNew] = entries_.try_emplace(texture->id);
    entry->second.lastSeen = milliseconds;
    hasNew |= isNew;
  };
  for (const Batch& batch : frame.batches) see(batch.texture);
  // What is hidden is about to be shown.
  std::ranges::for_each(frame.hidden, see);
  // A new picture mostly means a new scene, which must not be loaded on top of the old one.
  const Uint64 patience = hasNew ? 0 : kIdleMilliseconds;
  // The pictures on their way keep the room that they are being put into.
  std::erase_if(entries_, [&](const auto& entry) {
    return milliseconds > entry.second.lastSeen + patience &&
           !(loading_ && loading_->Fills(entry.first));
  });
}

}  // namespace qv
