/*
 * Looks up a static Java method by name and signature, calls it and copies its answer into a
 * native string. Failures at any stage come back as an empty optional, with no Java exception left
 * pending.
 */
#include "engine/jni/java_calls.h"

#include <vector>

namespace engine {
namespace {

std::string native_string(JNIEnv& java, jstring text) {
    const char* letters = text ? java.GetStringUTFChars(text, nullptr) : nullptr;
    if (!letters) return "";
    std::string copy = letters;
    java.ReleaseStringUTFChars(text, letters);
    return copy;
}

std::optional<std::string> look_up_and_call(JNIEnv& java, const StaticMethod& method, const jvalue* values) {
    jclass owner = java.FindClass(method.class_path);
    // A failed lookup leaves an exception pending, which call clears at the end.
    jmethodID id = owner ? java.GetStaticMethodID(owner, method.name, method.signature) : nullptr;
    if (!id) return {};

    jobject answer = nullptr;
    // A signature ending in )V returns nothing. Any other is called as returning an object, which
    // must be a string.
    if (std::string_view(method.signature).ends_with(")V")) {
        java.CallStaticVoidMethodA(owner, id, values);
    } else {
        answer = java.CallStaticObjectMethodA(owner, id, values);
    }
    // Must come before the answer is read, because JNI forbids most calls while an exception is
    // pending.
    if (java.ExceptionCheck()) return {};
    return native_string(java, static_cast<jstring>(answer));
}

}  // namespace

std::optional<std::string> JavaCalls::call(const StaticMethod& method, std::span<const std::int32_t> arguments) {
    JNIEnv* java = nullptr;
    // On a thread that is already attached, this only fetches its environment.
    if (vm.AttachCurrentThread(reinterpret_cast<void**>(&java), nullptr) != JNI_OK) return {};
    std::vector<jvalue> values;
    // JNI does not check these against the signature, so the caller must pass as many ints as it
    // names.
    for (const std::int32_t argument : arguments) values.push_back({.i = argument});

    // The frame releases the local references to the class and the answer.
    constexpr jint references = 4;
    std::optional<std::string> result;
    if (java->PushLocalFrame(references) == JNI_OK) {
        // The result is a native copy, so it outlives the frame.
        result = look_up_and_call(*java, method, values.data());
        java->PopLocalFrame(nullptr);
    }
    java->ExceptionClear();
    return result;
}

}  // namespace engine
