#include "platform/image/jpeg.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include <jpeglib.h>

#include <jerror.h>  // needs jpeglib.h before it

#include <fmt/format.h>

namespace platform {
namespace {

// libjpeg reports a fatal error by calling error_exit, which must not return. Ours jumps back to
// the setjmp in RunDecoder or RunEncoder. Those hold nothing with a destructor, and everything
// that outlives the jump lives in a Job owned by their caller, so the jump skips no cleanup.
struct ErrorManager {
  jpeg_error_mgr base;
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
};

// A progressive file can carry thousands of tiny scans that each cost a pass over the picture; no
// honest encoder writes more than a few dozen.
constexpr int kMaxScans = 200;

[[noreturn]] void Fail(j_common_ptr info) {
  auto* errors = reinterpret_cast<ErrorManager*>(info->err);
  (*info->err->format_message)(info, errors->message);
  std::longjmp(errors->jump, 1);
}

// Warnings (level -1) are how libjpeg reports data that it papers over. Those that mean lost
// picture data (a truncated file, a damaged segment) are failures for a picture from someone
// else; harmless oddities (stray bytes between markers, unknown versions) are not.
void OnMessage(j_common_ptr info, int level) {
  if (level >= 0) return;
  switch (info->err->msg_code) {
    case JWRN_JPEG_EOF:
    case JWRN_HIT_MARKER:
    case JWRN_MUST_RESYNC:
    case JWRN_HUFF_BAD_CODE:
    case JWRN_ARITH_BAD_CODE:
    case JWRN_NOT_SEQUENTIAL:
      Fail(info);
    default:
      return;
  }
}

void OnProgress(j_common_ptr info) {
  auto* decoder = reinterpret_cast<j_decompress_ptr>(info);
  if (decoder->input_scan_number > kMaxScans) {
    auto* errors = reinterpret_cast<ErrorManager*>(info->err);
    std::snprintf(errors->message, sizeof(errors->message), "more than %d scans", kMaxScans);
    std::longjmp(errors->jump, 1);
  }
}

void InstallErrors(ErrorManager& errors) {
  jpeg_std_error(&errors.base);
  errors.base.error_exit = Fail;
  errors.base.emit_message = OnMessage;
  errors.message[0] = '\0';
}

struct DecodeJob {
  std::span<const std::uint8_t> bytes;
  const ImageLimits* limits;
  Image* image;
  jpeg_decompress_struct info;
  ErrorManager errors;
  jpeg_progress_mgr progress;
  std::string sizeError;  // set when the header claims more than the limits allow
};

// Returns false when libjpeg failed (the reason is in job.errors.message) or the picture is over
// the limits (job.sizeError).
bool RunDecoder(DecodeJob& job) {
  auto& info = job.info;
  info.err = &job.errors.base;
  InstallErrors(job.errors);
  if (setjmp(job.errors.jump) != 0) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  jpeg_create_decompress(&info);
  job.progress.progress_monitor = OnProgress;
  info.progress = &job.progress;
  jpeg_mem_src(&info, job.bytes.data(), static_cast<unsigned long>(job.bytes.size()));
  jpeg_read_header(&info, TRUE);
  // The header's size is checked before a single pixel is allocated.
  job.sizeError = CheckImageSize(static_cast<int>(info.image_width),
                                 static_cast<int>(info.image_height), *job.limits);
  if (!job.sizeError.empty()) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  // Coefficients of a progressive file take up to 12 bytes a pixel; nothing needs more.
  info.mem->max_memory_to_use = static_cast<long>(job.limits->maxPixels * 12 + (16 << 20));
  info.out_color_space = JCS_EXT_RGBA;
  jpeg_start_decompress(&info);

  job.image->width = static_cast<int>(info.output_width);
  job.image->height = static_cast<int>(info.output_height);
  job.image->rgba.resize(static_cast<std::size_t>(info.output_width) * info.output_height * 4);
  const auto stride = static_cast<std::size_t>(info.output_width) * 4;
  while (info.output_scanline < info.output_height) {
    JSAMPROW row = job.image->rgba.data() + info.output_scanline * stride;
    jpeg_read_scanlines(&info, &row, 1);
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  return true;
}

struct EncodeJob {
  const Image* image;
  int quality;
  jpeg_compress_struct info;
  ErrorManager errors;
  unsigned char* buffer = nullptr;  // malloc'd by libjpeg; freed by the caller
  unsigned long size = 0;
};

bool RunEncoder(EncodeJob& job) {
  auto& info = job.info;
  info.err = &job.errors.base;
  InstallErrors(job.errors);
  if (setjmp(job.errors.jump) != 0) {
    jpeg_destroy_compress(&info);
    return false;
  }
  jpeg_create_compress(&info);
  jpeg_mem_dest(&info, &job.buffer, &job.size);
  info.image_width = static_cast<JDIMENSION>(job.image->width);
  info.image_height = static_cast<JDIMENSION>(job.image->height);
  info.input_components = 4;
  info.in_color_space = JCS_EXT_RGBA;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, job.quality, TRUE);
  jpeg_start_compress(&info, TRUE);
  const auto stride = static_cast<std::size_t>(job.image->width) * 4;
  while (info.next_scanline < info.image_height) {
    // libjpeg takes rows as non-const pointers but only reads them when compressing.
    JSAMPROW row = const_cast<JSAMPLE*>(job.image->rgba.data() + info.next_scanline * stride);
    jpeg_write_scanlines(&info, &row, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  return true;
}

}  // namespace

bool LooksLikeJpeg(std::span<const std::uint8_t> bytes) {
  return bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF;
}

DecodedImage DecodeJpeg(std::span<const std::uint8_t> bytes, const ImageLimits& limits) {
  if (!LooksLikeJpeg(bytes)) return {.image = {}, .error = "The data is not a JPEG picture."};
  DecodedImage result;
  auto job = std::make_unique<DecodeJob>();
  job->bytes = bytes;
  job->limits = &limits;
  job->image = &result.image;
  if (RunDecoder(*job)) return result;
  if (!job->sizeError.empty()) return {.image = {}, .error = std::move(job->sizeError)};
  return {.image = {}, .error = fmt::format("The JPEG is damaged: {}.", job->errors.message)};
}

EncodedImage EncodeJpeg(const Image& image, int quality) {
  if (auto error = CheckImageForEncoding(image); !error.empty()) {
    return {.bytes = {}, .error = std::move(error)};
  }
  if (quality < 1 || quality > 100) {
    return {.bytes = {}, .error = fmt::format("JPEG quality {} is not within 1 to 100.", quality)};
  }
  auto job = std::make_unique<EncodeJob>();
  job->image = &image;
  job->quality = quality;
  EncodedImage result;
  if (RunEncoder(*job)) {
    result.bytes.assign(job->buffer, job->buffer + job->size);
  } else {
    result.error = fmt::format("The JPEG cannot be written: {}.", job->errors.message);
  }
  std::free(job->buffer);
  return result;
}

}  // namespace platform
